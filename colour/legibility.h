#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "colour/accessibility.h"
#include "colour/color_triple.h"

// How well two colours keep apart for every viewer: the WCAG contrast ratio and the CIEDE2000 difference, in
// normal colour vision and as seen with each colour-vision deficiency, and the two marks the program gives a
// pair that some viewers will find hard to read.

namespace chromavo {

// Below this contrast ratio a pair is marked 「コントラスト不足」: WCAG 2.2's minimum for graphics and parts
// of the interface (success criterion 1.4.11), taken in normal vision.
inline constexpr double kLowContrastBelow = 3.0;
// Below this CIEDE2000 difference, under any of the three simulations, a pair is marked 「見分けにくい」.
inline constexpr double kHardToTellBelow = 10.0;

// Normal vision, then the simulations in the order protan, deutan, tritan.
inline constexpr std::size_t kViewCount = 4;
inline constexpr std::array<VisionDeficiency, 3> kDeficiencies{VisionDeficiency::Protan, VisionDeficiency::Deutan,
                                                               VisionDeficiency::Tritan};

// A colour with what the measures need of it.
struct MeasuredColour {
    IntTriple srgb8{};     // 8-bit sRGB; for a Lab colour outside sRGB, clipped into it
    ColorTriple lab{};     // CSS lab()
    double luminance = 0;  // WCAG relative luminance
};
MeasuredColour measuredColour(const IntTriple& srgb8);
// A colour given in CSS lab(): its difference is taken from the Lab values themselves and its luminance from
// its linear sRGB, unclipped; simulations see its clipped 8-bit sRGB.
MeasuredColour measuredLabColour(const ColorTriple& lab);

struct ViewMeasures {
    double contrast = 1;
    double deltaE = 0;
};

struct PairMeasures {
    std::array<ViewMeasures, kViewCount> views;
    bool lowContrast = false;
    bool hardToTell = false;
};

// Both measures in every view; the simulations at `severityTenths` (0 to 10).
PairMeasures measurePair(const MeasuredColour& a, const MeasuredColour& b, int severityTenths);

// A colour as each view sees it, for measuring it against several others.
using SeenColour = std::array<MeasuredColour, kViewCount>;
SeenColour seenColour(const MeasuredColour& colour, int severityTenths);
PairMeasures measureSeenPair(const SeenColour& a, const SeenColour& b);

// "4.47:1": two decimals cut toward zero, so that a ratio just under a threshold never shows as reaching it.
std::string formatContrast(double ratio);
// "23.4567": four decimals, halves away from zero.
std::string formatDeltaE(double deltaE);
// "0.7" for 7 tenths.
std::string formatSeverity(int tenths);
// A severity written as a decimal from 0 to 1 in steps of 0.1 ("0.7", "1", "1.0", ".5"), in tenths.
std::optional<int> parseSeverity(std::string_view text);

}  // namespace chromavo
