/*
 * Measures how far apart two colours stay, in normal vision and under each simulated deficiency,
 * and formats the figures. A colour is measured once, and seenColour adds its simulated versions.
 * measureSeenPair then compares two such sets view by view, so a colour checked against many
 * others is simulated only once. The formatters cut and round the double's exact decimal digits,
 * not a scaled floating-point value.
 */
#include "colour/legibility.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace chromavo {

namespace {

// The double's exact decimal digits far enough that cutting or rounding them at a few places is exact: a
// double is never within 1e-30 of a number of four decimals or of a halfway point between two, unless it is
// one.
std::string exactDigits(double value) {
    char buffer[400];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 30);
    return std::string(buffer, result.ptr);
}

// The number of `places` decimals (as a whole number of its last place) that the digits start with, and the
// digit after them.
long long leadingScaled(const std::string& digits, int places, int& nextDigit) {
    // Reads the integer digits and then `places` fractional digits into one number: "4.479..."
    // with 2 places gives 447, and nextDigit is 9.
    const std::size_t point = digits.find('.');
    long long scaled = 0;
    for (std::size_t i = 0; i < point; ++i)
        scaled = scaled * 10 + (digits[i] - '0');
    for (int i = 1; i <= places; ++i)
        scaled = scaled * 10 + (digits[point + static_cast<std::size_t>(i)] - '0');
    nextDigit = digits[point + static_cast<std::size_t>(places) + 1] - '0';
    return scaled;
}

std::string withDecimals(long long scaled, int places) {
    std::string text = std::to_string(scaled);
    // Pads so at least one digit stands before the point: 5 with two places becomes "005", then
    // "0.05".
    if (text.size() <= static_cast<std::size_t>(places))
        text.insert(0, static_cast<std::size_t>(places) + 1 - text.size(), '0');
    text.insert(text.size() - static_cast<std::size_t>(places), 1, '.');
    return text;
}

ViewMeasures measure(const MeasuredColour& a, const MeasuredColour& b) {
    return {contrastOfLuminances(a.luminance, b.luminance), deltaE2000(a.lab, b.lab)};
}

}  // namespace

MeasuredColour measuredColour(const IntTriple& srgb8) {
    return {srgb8, srgbToCssLab(srgb8), relativeLuminance(srgb8)};
}

MeasuredColour measuredLabColour(const ColorTriple& lab) {
    const double luminance = luminanceOfLinear(cssLabToLinearSrgb(lab));
    // Clamped because an unclipped Lab colour outside sRGB can give a linear luminance below 0 or
    // above 1.
    return {cssLabToSrgb8(lab), lab, std::clamp(luminance, 0.0, 1.0)};
}

SeenColour seenColour(const MeasuredColour& colour, int severityTenths) {
    SeenColour seen;
    seen[0] = colour;
    for (std::size_t i = 0; i < kDeficiencies.size(); ++i)
        seen[i + 1] = measuredColour(simulateVision(colour.srgb8, kDeficiencies[i], severityTenths));
    return seen;
}

PairMeasures measureSeenPair(const SeenColour& a, const SeenColour& b) {
    PairMeasures pair;
    for (std::size_t v = 0; v < kViewCount; ++v)
        pair.views[v] = measure(a[v], b[v]);
    // Starts at 1: only the simulated views can mark a pair hard to tell, while low contrast is
    // judged on normal vision alone.
    for (std::size_t v = 1; v < kViewCount; ++v)
        pair.hardToTell = pair.hardToTell || pair.views[v].deltaE < kHardToTellBelow;
    pair.lowContrast = pair.views[0].contrast < kLowContrastBelow;
    return pair;
}

PairMeasures measurePair(const MeasuredColour& a, const MeasuredColour& b, int severityTenths) {
    return measureSeenPair(seenColour(a, severityTenths), seenColour(b, severityTenths));
}

std::string formatContrast(double ratio) {
    int next = 0;
    // The third decimal is dropped, which cuts toward zero: 2.999 gives "2.99:1". Negative ratios
    // show as "0.00:1".
    return withDecimals(leadingScaled(exactDigits(std::max(ratio, 0.0)), 2, next), 2) + ":1";
}

std::string formatDeltaE(double deltaE) {
    int next = 0;
    const long long scaled = leadingScaled(exactDigits(std::abs(deltaE)), 4, next);
    // Rounds up when the fifth decimal is 5 or more: digits 12.34565... give 123456 with next
    // digit 5, so the result is "12.3457".
    return withDecimals(next >= 5 ? scaled + 1 : scaled, 4);
}

std::string formatSeverity(int tenths) {
    return withDecimals(tenths, 1);
}

std::optional<int> parseSeverity(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value,
                                              std::chars_format::fixed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !(value >= 0 && value <= 1))
        return std::nullopt;
    const double tenths = value * 10;
    const double nearest = std::round(tenths);
    // Only whole tenths pass. The tolerance absorbs the tiny binary error of a product such as 0.7
    // × 10, while 0.75 (7.5 tenths) is refused.
    if (std::abs(tenths - nearest) > 1e-9)
        return std::nullopt;
    return static_cast<int>(nearest);
}

}  // namespace chromavo
