#pragma once

#include <array>

namespace chromavo {

// One colour in one model; what x, y and z mean depends on the model (RGB, HSB, YUV or Lab).
struct ColorTriple {
    double x = 0;
    double y = 0;
    double z = 0;

    void set(double a, double b, double c) { x = a, y = b, z = c; }
    void clear() { x = y = z = 0; }
    friend bool operator==(const ColorTriple&, const ColorTriple&) = default;
};

// The rounded integers shown beside a triple.
using IntTriple = std::array<int, 3>;

inline ColorTriple AddTriples(const ColorTriple& u, const ColorTriple& v) {
    return {u.x + v.x, u.y + v.y, u.z + v.z};
}
inline ColorTriple SubtractTriples(const ColorTriple& u, const ColorTriple& v) {
    return {u.x - v.x, u.y - v.y, u.z - v.z};
}

// Nearest integer, halves away from zero; not-a-number gives 0 and huge values saturate.
int RoundHalfAway(double value);

IntTriple roundTriple(const ColorTriple& t);

}  // namespace chromavo
