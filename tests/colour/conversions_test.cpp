#include "colour/conversions.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

namespace chromavo {
namespace {

// Per-channel tolerance: 0 demands the exact double, kSix a value known to six decimal places.
constexpr double kSix = 5e-7;
constexpr ColorTriple kExact{0, 0, 0};
constexpr ColorTriple kSixPlaces{kSix, kSix, kSix};

void ExpectChannel(const char* channel, double actual, double expected, double tolerance) {
    SCOPED_TRACE(channel);
    if (tolerance == 0) {
        EXPECT_EQ(actual, expected);
    } else {
        EXPECT_NEAR(actual, expected, tolerance);
    }
}

void ExpectTriple(const ColorTriple& actual, const ColorTriple& expected, const ColorTriple& tolerance) {
    ExpectChannel("x", actual.x, expected.x, tolerance.x);
    ExpectChannel("y", actual.y, expected.y, tolerance.y);
    ExpectChannel("z", actual.z, expected.z, tolerance.z);
}

// A conversion that also hands out rounded integers.
struct RoundedCase {
    const char* name;
    ColorTriple in;
    ColorTriple out;
    ColorTriple tolerance;
    IntTriple ints;
    ColorTriple white = kDefaultWhitePoint;  // read by the Lab conversions only
};

// A conversion that hands out doubles only.
struct PlainCase {
    const char* name;
    ColorTriple in;
    ColorTriple out;
    ColorTriple tolerance;
    ColorTriple white = kDefaultWhitePoint;  // read by the Lab conversions only
};

// Exact doubles come from tests/cli/data/convert_model.py, which computes in the same order with Python's
// doubles; a value printed by Python's repr reads back as the same double.

TEST(RgbToHsb, Table) {
    const RoundedCase cases[] = {
        {"black", {0, 0, 0}, {0, 0, 0}, kExact, {0, 0, 0}},
        {"mid grey", {128, 128, 128}, {0, 0, 50.196078}, kSixPlaces, {0, 0, 50}},
        {"white", {255, 255, 255}, {0, 0, 100}, kExact, {0, 0, 100}},
        // The hue -60/255 plus 360 lies just below 360, whose integer is 360.
        {"hue just below 360", {255, 0, 1}, {359.764706, 100, 100}, {kSix, 0, 0}, {360, 100, 100}},
        {"tie of R and B takes R", {255, 0, 255}, {300, 100, 100}, kExact, {300, 100, 100}},
        // With R = G the R branch gives 60*(G-B)/(R-B), one ulp below 60; the G branch would give one above.
        {"tie of R and G takes R",
         {195, 195, 49.74},
         {59.99999999999999, 74.49230769230769, 76.47058823529412},
         kExact,
         {60, 74, 76}},
        {"delta below 0.005 gives hue 0",
         {100, 100, 100.004},
         {0, 0.003999840006404632, 39.217254901960786},
         kExact,
         {0, 0, 39}},
        {"delta just below 0.005", {0, 0, 0.0049}, {0, 100, 0.0019215686274509803}, kExact, {0, 100, 0}},
        {"delta of exactly 0.005 has a hue",
         {0, 0, 0.005},
         {240, 100, 0.00196078431372549},
         kExact,
         {240, 100, 0}},
        // A tiny negative hue plus 360 rounds to 360, which wraps once more to 0.
        {"hue wraps from 360 to 0", {255, 0, 1e-15}, {0, 100, 100}, kExact, {0, 100, 100}},
        // (delta / max) * 100, not delta * 100 / max.
        {"saturation is a division, then a multiplication",
         {7, 11, 26},
         {227.3684210526316, 73.07692307692307, 10.196078431372548},
         kExact,
         {227, 73, 10}},
        {"start colour", {142, 174, 236}, {219.574468, 39.830508, 92.549020}, kSixPlaces, {220, 40, 93}},
        // 39 * 0.39215686274509803 differs from both 39 * 100 / 255 and 39 / 255 * 100.
        {"brightness is a multiplication", {39, 39, 39}, {0, 0, 15.294117647058822}, kExact, {0, 0, 15}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IntTriple ints{-1, -1, -1};
        ExpectTriple(RgbToHsb(c.in, &ints), c.out, c.tolerance);
        EXPECT_EQ(ints, c.ints);
        ExpectTriple(RgbToHsb(c.in), c.out, c.tolerance);
    }
}

TEST(HsbToRgb, Table) {
    const PlainCase cases[] = {
        {"hue 0", {0, 100, 100}, {255, 0, 0}, kExact},
        {"hue 360 is hue 0", {360, 100, 100}, {255, 0, 0}, kExact},
        {"no saturation is grey whatever the hue", {200, 0, 50}, {127.5, 127.5, 127.5}, kExact},
        // The middle of each sector mixes the two neighbouring primaries at half strength.
        {"sector 0", {30, 100, 100}, {255, 127.5, 0}, kExact},
        {"sector 1", {90, 100, 100}, {127.5, 255, 0}, kExact},
        {"sector 2", {150, 100, 100}, {0, 255, 127.5}, kExact},
        {"sector 3", {210, 100, 100}, {0, 127.5, 255}, kExact},
        {"sector 4", {270, 100, 100}, {127.5, 0, 255}, kExact},
        {"sector 5", {330, 100, 100}, {255, 0, 127.5}, kExact},
        {"negative p and t clamp to 0", {0, 150, 100}, {255, 0, 0}, kExact},
        {"v is not clamped", {0, 100, 120}, {306, 0, 0}, kExact},
        // The start colour with its hue moved to 220.
        {"start colour at hue 220",
         {220, 39.83050847457627, 92.54901960784314},
         {142, 173.333333, 236},
         {0, kSix, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectTriple(HsbToRgb(c.in), c.out, c.tolerance);
    }
}

TEST(RgbToYuv, Table) {
    const RoundedCase cases[] = {
        {"white", {255, 255, 255}, {255, 128.0255, 128}, kExact, {255, 128, 128}},
        {"black", {0, 0, 0}, {0, 128, 128}, kExact, {0, 128, 128}},
        {"sums run left to right",
         {7, 11, 26},
         {11.514000000000001, 136.1759, 124.7805},
         kExact,
         {12, 136, 125}},
        // U of pure blue is 255.5 before the clamp.
        {"blue clamps U", {0, 0, 255}, {29.07, 255, 107.2685}, kExact, {29, 255, 107}},
        // V of pure red is 255.5 before the clamp.
        {"red clamps V", {255, 0, 0}, {76.24499999999999, 84.98150000000001, 255}, kExact, {76, 85, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IntTriple ints{-1, -1, -1};
        ExpectTriple(RgbToYuv(c.in, &ints), c.out, c.tolerance);
        EXPECT_EQ(ints, c.ints);
    }
}

TEST(YuvToRgb, Table) {
    const PlainCase cases[] = {
        // 128.006, 128.036, 127.996: the offsets are not 128 times the coefficients.
        {"mid grey is not exact",
         {128, 128, 128},
         {(1.402 * 128 + 128) - 179.45, ((128 - 0.344 * 128) - 0.714 * 128) + 135.46,
          (1.772 * 128 + 128) - 226.82},
         kExact},
        {"zero clamps R and B", {0, 0, 0}, {0, ((0 - 0.344 * 0) - 0.714 * 0) + 135.46, 0}, kExact},
        {"sums run left to right",
         {7, 11, 182},
         {(1.402 * 182 + 7) - 179.45, ((7 - 0.344 * 11) - 0.714 * 182) + 135.46, 0},
         kExact},
        {"255 clamps R and B",
         {255, 255, 255},
         {255, ((255 - 0.344 * 255) - 0.714 * 255) + 135.46, 255},
         kExact},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectTriple(YuvToRgb(c.in), c.out, c.tolerance);
    }
}

TEST(RgbToLab, Table) {
    const RoundedCase cases[] = {
        {"start colour", {142, 174, 236}, {71.420276, 4.090584, -34.029381}, kSixPlaces, {71, 4, -34}},
        {"blue", {0, 0, 255}, {32.300803, 79.196283, -107.863636}, kSixPlaces, {32, 79, -108}},
        {"white", {255, 255, 255}, {100, 0, 0}, {0, 0.01, 0.01}, {100, 0, 0}},
        {"black", {0, 0, 0}, {0, 0, 0}, kExact, {0, 0, 0}},
        // Y is below 0.008856, so the straight segment applies: L is about 903.3 * Y.
        {"dark grey", {10, 10, 10}, {0.726842, 0.000016, -0.000159}, kSixPlaces, {1, 0, 0}},
        // Y of 0.008824 and 0.008857 on either side of the 0.008856 threshold.
        {"grey just below the threshold",
         {29.7, 29.7, 29.7},
         {7.970838, 0.000181, -0.001742},
         kSixPlaces,
         {8, 0, 0}},
        {"grey just above the threshold",
         {29.75, 29.75, 29.75},
         {8.000427, 0.000181, -0.001748},
         kSixPlaces,
         {8, 0, 0}},
        // Against another white of half the luminance, L would be 130.15.
        {"L above 100 becomes 100",
         {255, 255, 255},
         {100, -132.351236, 32.606665},
         {0, kSix, kSix},
         {100, -132, 33},
         {96.422, 50, 82.521}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IntTriple ints{-1, -1, -1};
        ExpectTriple(RgbToLab(c.in, c.white, &ints), c.out, c.tolerance);
        EXPECT_EQ(ints, c.ints);
    }
}

TEST(LabToRgb, Table) {
    const PlainCase cases[] = {
        {"negative linear red gives 0", {50, -100, 0}, {0, 149.210818, 116.090217}, {0, kSix, kSix}},
        {"white clamps R and G", {100, 0, 0}, {255, 255, 254.983133}, {0, 0, kSix}},
        {"black", {0, 0, 0}, {0, 0, 0}, kExact},
        {"L below 7.9996 uses the straight segment",
         {5, 0, 0},
         {24.027213, 24.026684, 24.025093},
         kSixPlaces},
        {"L of 8 is above the threshold", {8, 0, 0}, {29.749935, 29.749280, 29.747310}, kSixPlaces},
        {"another white",
         {50, 0, 0},
         {127.232365, 116.871661, 101.914069},
         kSixPlaces,
         {96.422, 100, 82.521}},
        {"out of gamut clips per channel", {50, 100, -100}, {178.143379, 0, 255}, {kSix, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectTriple(LabToRgb(c.in, c.white), c.out, c.tolerance);
    }
}

TEST(RoundHalfAway, Table) {
    const struct {
        double in;
        int out;
    } cases[] = {
        {2.5, 3},
        {-2.5, -3},
        {-2.4, -2},
        {-0.4, 0},
        {0.5, 1},
        {-0.5, -1},
        {359.76, 360},
        {254.5, 255},
        // Adding 0.5 and dropping the fraction would give 1 here.
        {0.49999999999999994, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {1e300, INT_MAX},
        {-std::numeric_limits<double>::infinity(), INT_MIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(RoundHalfAway(c.in), c.out);
    }
}

}  // namespace
}  // namespace chromavo
