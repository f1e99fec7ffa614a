// The figures the program prints for the legibility measures: cut or rounded from the exact value of the
// double, never through a second rounding.
#include <gtest/gtest.h>

#include <cmath>

#include "colour/legibility.h"

namespace chromavo {
namespace {

TEST(FormatContrast, CutsTowardZero) {
    const struct {
        double ratio;
        const char* shown;
    } cases[] = {
        {21, "21.00:1"},
        {1, "1.00:1"},
        {4.5, "4.50:1"},
        {std::nextafter(4.5, 0.0), "4.49:1"},  // just under 4.5 never reads 4.50
        {4.478089453577214, "4.47:1"},          // #777777 on white
        {std::nextafter(3.0, 0.0), "2.99:1"},
        {2.999, "2.99:1"},
        {10.019999, "10.01:1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatContrast(c.ratio), c.shown) << c.ratio;
}

TEST(FormatDeltaE, RoundsHalvesAwayFromZero) {
    const struct {
        double deltaE;
        const char* shown;
    } cases[] = {
        {0, "0.0000"},
        {100, "100.0000"},
        {0.03125, "0.0313"},   // an exact half: printf's "%.4f" would give 0.0312
        {1.03125, "1.0313"},
        {0.00005, "0.0001"},   // the double lies just above 0.00005
        {2.00004999, "2.0000"},
        {9.99995, "10.0000"},  // the double lies just above 9.99995
        {9.9999499999, "9.9999"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatDeltaE(c.deltaE), c.shown) << c.deltaE;
}

TEST(ParseSeverity, TenthsFromZeroToOne) {
    const struct {
        const char* text;
        std::optional<int> tenths;
    } cases[] = {
        {"0", 0},        {"0.0", 0},      {".5", 5},       {"0.7", 7},      {"0.70", 7},
        {"1", 10},       {"1.0", 10},     {"0.05", {}},    {"1.1", {}},     {"-0.1", {}},
        {"", {}},        {"0.7x", {}},    {"1e-1", {}},    {"nan", {}},     {" 0.5", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseSeverity(c.text), c.tenths) << c.text;
}

TEST(MeasurePair, MarksFollowTheThresholds) {
    // Greys keep their measures under every simulation. #767676 on white is WCAG's 4.54:1 grey.
    const PairMeasures grey = measurePair(measuredColour({118, 118, 118}), measuredColour({255, 255, 255}), 10);
    EXPECT_FALSE(grey.lowContrast);
    EXPECT_FALSE(grey.hardToTell);
    for (const ViewMeasures& view : grey.views)
        EXPECT_EQ(formatContrast(view.contrast), "4.54:1");
    // The same colour twice: contrast 1, no difference, both marks.
    const PairMeasures same = measurePair(measuredColour({10, 120, 200}), measuredColour({10, 120, 200}), 10);
    EXPECT_TRUE(same.lowContrast);
    EXPECT_TRUE(same.hardToTell);
    EXPECT_EQ(same.views[0].contrast, 1);
    EXPECT_EQ(same.views[0].deltaE, 0);
}

}  // namespace
}  // namespace chromavo
