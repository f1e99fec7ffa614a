/*
 * Checks the colour functions against fixed tables: the sRGB transfer curve both ways, WCAG
 * luminance and contrast, conversion to and from CSS lab(), CIEDE2000 differences, and
 * colour-vision simulation for three deficiency types at severities given in tenths. Most tests
 * loop over a local array of rows and use SCOPED_TRACE with the row's name, so a failure names the
 * row. Round-trip tests sweep a grid of the 8-bit cube and require every colour to come back
 * exactly after rounding. Tolerances are chosen row by row: zero where the result is exact, about
 * 1e-15 for double-precision reference values, and half a unit of the last place for four-decimal
 * published figures.
 */
#include "colour/accessibility.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace chromavo {
namespace {

// Unless a row says otherwise, the expected values below are printed by
// tests/colour/data/accessibility_model.py, which builds its matrices from the sRGB primaries and the
// Bradford cone matrix instead of copying the program's.

void ExpectTriple(const ColorTriple& actual, const ColorTriple& expected, double tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

// Formats a triple for failure messages, for example {142, 174, 236} as "142 174 236".
std::string Describe(const IntTriple& rgb) {
    return std::to_string(rgb[0]) + " " + std::to_string(rgb[1]) + " " + std::to_string(rgb[2]);
}

// ---------------------------------------------------------------------------------------------------------------
// The sRGB transfer curve

TEST(SrgbToLinear, Table) {
    // A tolerance of 0 makes EXPECT_NEAR demand an exact match, as for black and white.
    const struct {
        const char* name;
        double in;
        double out;
        double tolerance;
    } cases[] = {
        {"black", 0, 0, 0},
        {"white", 1, 1, 0},
        // At the knee the straight segment still applies; the power segment would give 0.0031306...
        {"knee takes the straight segment", 0.04045, 0.0031308049535603713, 1e-15},
        {"just above the knee takes the power", 0.0405, 0.0031347447859034075, 1e-15},
        {"half", 0.5, 0.21404114048223255, 1e-15},
        {"128 of 255", 128.0 / 255, 0.21586050011389926, 1e-15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row checks srgbToLinear on its own input with that row's tolerance.
        EXPECT_NEAR(srgbToLinear(c.in), c.out, c.tolerance);
    }
}

TEST(LinearToSrgb, Table) {
    const struct {
        const char* name;
        double in;
        double out;
        double tolerance;
    } cases[] = {
        {"black", 0, 0, 0},
        {"white", 1, 1, 1e-15},
        // The power segment at 0.0031308 would give 0.0404500...; the straight one gives 12.92 times it.
        {"knee takes the straight segment", 0.0031308, 0.040449936, 1e-15},
        {"just above the knee takes the power", 0.0031309, 0.040451177778598017, 1e-15},
        {"18 percent grey", 0.18, 0.46135612950044164, 1e-15},
        {"half", 0.5, 0.73535698305244945, 1e-15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row checks linearToSrgb on its own input with that row's tolerance.
        EXPECT_NEAR(linearToSrgb(c.in), c.out, c.tolerance);
    }
}

// Each 8-bit value v is scaled to v/255, made linear and brought back. It must land within 1e-9 of
// v and round to v, so the two curves never shift an 8-bit value by one.
TEST(TransferCurve, EveryEightBitValueComesBack) {
    for (int v = 0; v <= 255; ++v) {
        SCOPED_TRACE(v);
        const double back = linearToSrgb(srgbToLinear(v / 255.0)) * 255;
        EXPECT_NEAR(back, v, 1e-9);
        EXPECT_EQ(RoundHalfAway(back), v);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// WCAG 2.2 luminance and contrast

TEST(RelativeLuminance, Table) {
    // Luminance rows take 8-bit channels and are checked to 1e-12.
    const struct {
        const char* name;
        IntTriple rgb;
        double luminance;
    } cases[] = {
        {"black", {0, 0, 0}, 0},
        {"white", {255, 255, 255}, 1},
        // A pure primary weighs in with its coefficient alone.
        {"red", {255, 0, 0}, 0.2126},
        {"green", {0, 255, 0}, 0.7152},
        {"blue", {0, 0, 255}, 0.0722},
        {"#777777", {119, 119, 119}, 0.184474994500},
        {"start colour", {142, 174, 236}, 0.420790156591},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(relativeLuminance(c.rgb), c.luminance, 1e-12);
    }
}

// The expected ratios follow WCAG's (lighter + 0.05) / (darker + 0.05); black on white gives (1 +
// 0.05) / (0 + 0.05) = 21.
TEST(ContrastRatio, Table) {
    const struct {
        const char* name;
        IntTriple a;
        IntTriple b;
        double ratio;
        double tolerance;
    } cases[] = {
        {"black on white is 21 to 1", {0, 0, 0}, {255, 255, 255}, 21, 0},
        {"same colour is 1 to 1", {142, 174, 236}, {142, 174, 236}, 1, 0},
        {"white on white is 1 to 1", {255, 255, 255}, {255, 255, 255}, 1, 0},
        // #777777 on white falls just short of the 4.5 the guidelines ask of body text; #767676 just passes.
        {"#777777 on white", {119, 119, 119}, {255, 255, 255}, 4.478089453577, 1e-11},
        {"#767676 on white", {118, 118, 118}, {255, 255, 255}, 4.542224959605, 1e-11},
        {"blue on yellow", {0, 0, 255}, {255, 255, 0}, 8.001636661211, 1e-11},
        {"start colour on black", {142, 174, 236}, {0, 0, 0}, 9.415803131822, 1e-11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double forward = contrastRatio(c.a, c.b);
        // Rows with tolerance 0 need bit-exact results, such as 21 and 1.
        if (c.tolerance == 0) {
            EXPECT_EQ(forward, c.ratio);
        } else {
            EXPECT_NEAR(forward, c.ratio, c.tolerance);
        }
        // Lighter over darker, whichever comes first.
        EXPECT_EQ(contrastRatio(c.b, c.a), forward);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// CIELAB as CSS lab()

TEST(SrgbToCssLab, Table) {
    // Expected lab values are given to ten decimals and checked to 1e-6, apart from white and
    // black.
    const struct {
        const char* name;
        IntTriple rgb;
        ColorTriple lab;
        double tolerance;
    } cases[] = {
        // CSS notes that white lands a hair off lab(100 0 0) with its published decimals.
        {"white", {255, 255, 255}, {100, 0, 0}, 1e-4},
        {"black", {0, 0, 0}, {0, 0, 0}, 0},
        {"red", {255, 0, 0}, {54.2905414047, 80.8049281704, 69.8909647686}, 1e-6},
        {"green", {0, 255, 0}, {87.8185343650, -79.2710607756, 80.9945814844}, 1e-6},
        {"blue", {0, 0, 255}, {29.5683019791, 68.2873646025, -112.0297095251}, 1e-6},
        {"#777777 is neutral", {119, 119, 119}, {50.0344387925, 0, 0}, 1e-6},
        {"start colour", {142, 174, 236}, {70.4877477483, 0.4107215075, -35.0114563927}, 1e-6},
        // Y/Yn of 0.003 lies below 216/24389, on the straight segment.
        {"dark grey on the straight segment", {10, 10, 10}, {2.7417480007, 0, 0}, 1e-6},
        {"near black on the straight segment", {1, 2, 3}, {0.5039680020, -0.1677692183, -0.4776613196}, 1e-6},
    };
    // Each row converts its 8-bit colour with srgbToCssLab and compares L, a and b.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectTriple(srgbToCssLab(c.rgb), c.lab, c.tolerance);
    }
}

// cssLabToLinearSrgb is checked before any clipping or rounding, so colours outside sRGB keep
// their negative channels here.
TEST(CssLabToLinearSrgb, Table) {
    const struct {
        const char* name;
        ColorTriple lab;
        std::array<double, 3> linear;
    } cases[] = {
        {"L 50 is #777777's grey", {50, 0, 0}, {0.1841865185, 0.1841865185, 0.1841865185}},
        {"white", {100, 0, 0}, {1, 1, 1}},
        {"a purple", {60, 40, -30}, {0.5346775525, 0.1782852404, 0.5684752590}},
        // Outside sRGB: red and blue come out below zero and stay there.
        {"a green outside sRGB", {30, -60, 50}, {-0.0373838522, 0.0995631089, -0.0115274593}},
        // L below 8 puts Y on the straight segment; X's cube lies below 216/24389 too, Z's above.
        {"a dark colour on the straight segments", {5, 10, -10}, {0.0105459000, 0.0032986752, 0.0135947990}},
    };
    // Each channel is compared with the expected linear value to 1e-9.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::array<double, 3> lin = cssLabToLinearSrgb(c.lab);
        ASSERT_EQ(lin.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(lin[i], c.linear[i], 1e-9) << "channel " << i;
        }
    }
}

// cssLabToSrgb8 clips and rounds to 0..255. For {30, -60, 50}, green's linear 0.0995631 goes
// through the transfer curve to about 0.348, times 255 is 88.9, and rounds to 89; red and blue are
// below zero and clip to 0.
TEST(CssLabToSrgb8, Table) {
    const struct {
        const char* name;
        ColorTriple lab;
        IntTriple rgb;
    } cases[] = {
        {"L 50", {50, 0, 0}, {119, 119, 119}},
        {"white", {100, 0, 0}, {255, 255, 255}},
        {"black", {0, 0, 0}, {0, 0, 0}},
        {"a purple", {60, 40, -30}, {193, 117, 199}},
        {"outside sRGB clips to 0", {30, -60, 50}, {0, 89, 0}},
        {"a dark colour", {5, 10, -10}, {26, 11, 31}},
        // Brighter than white clips every channel to 255.
        {"L above 100 clips to 255", {120, 0, 0}, {255, 255, 255}},
    };
    // Each row converts its lab value and compares all three 8-bit channels at once.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cssLabToSrgb8(c.lab), c.rgb);
    }
}

// Steps of 15 reach 255 exactly (17 × 15), so the sweep covers 18 values per channel, 5832
// colours, corners included. ASSERT_EQ stops at the first colour that fails to come back.
TEST(CssLab, EightBitColoursComeBack) {
    for (int r = 0; r <= 255; r += 15) {
        for (int g = 0; g <= 255; g += 15) {
            for (int b = 0; b <= 255; b += 15) {
                const IntTriple rgb{r, g, b};
                ASSERT_EQ(cssLabToSrgb8(srgbToCssLab(rgb)), rgb) << Describe(rgb);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------------------------
// CIEDE2000

// The 34 pairs of Sharma, Wu and Dalal, "The CIEDE2000 color-difference formula: implementation notes,
// supplementary test data, and mathematical observations", Color Research and Application 30(1), 2005, table
// 1 (the file ciede2000testdata.txt published with the paper), given there to four decimals.
TEST(DeltaE2000, SharmaWuDalalPairs) {
    // Each row pairs two lab colours with the expected difference to four decimals.
    const struct {
        ColorTriple lab1;
        ColorTriple lab2;
        double deltaE;
    } pairs[] = {
        {{50.0000, 2.6772, -79.7751}, {50.0000, 0.0000, -82.7485}, 2.0425},
        {{50.0000, 3.1571, -77.2803}, {50.0000, 0.0000, -82.7485}, 2.8615},
        {{50.0000, 2.8361, -74.0200}, {50.0000, 0.0000, -82.7485}, 3.4412},
        {{50.0000, -1.3802, -84.2814}, {50.0000, 0.0000, -82.7485}, 1.0000},
        {{50.0000, -1.1848, -84.8006}, {50.0000, 0.0000, -82.7485}, 1.0000},
        {{50.0000, -0.9009, -85.5211}, {50.0000, 0.0000, -82.7485}, 1.0000},
        {{50.0000, 0.0000, 0.0000}, {50.0000, -1.0000, 2.0000}, 2.3669},
        {{50.0000, -1.0000, 2.0000}, {50.0000, 0.0000, 0.0000}, 2.3669},
        {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0009}, 7.1792},
        {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0010}, 7.1792},
        {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0011}, 7.2195},
        {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0012}, 7.2195},
        {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0009, -2.4900}, 4.8045},
        {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0010, -2.4900}, 4.8045},
        {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0011, -2.4900}, 4.7461},
        {{50.0000, 2.5000, 0.0000}, {50.0000, 0.0000, -2.5000}, 4.3065},
        {{50.0000, 2.5000, 0.0000}, {73.0000, 25.0000, -18.0000}, 27.1492},
        {{50.0000, 2.5000, 0.0000}, {61.0000, -5.0000, 29.0000}, 22.8977},
        {{50.0000, 2.5000, 0.0000}, {56.0000, -27.0000, -3.0000}, 31.9030},
        {{50.0000, 2.5000, 0.0000}, {58.0000, 24.0000, 15.0000}, 19.4535},
        {{50.0000, 2.5000, 0.0000}, {50.0000, 3.1736, 0.5854}, 1.0000},
        {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2972, 0.0000}, 1.0000},
        {{50.0000, 2.5000, 0.0000}, {50.0000, 1.8634, 0.5757}, 1.0000},
        {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2592, 0.3350}, 1.0000},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
        {{61.2901, 3.7196, -5.3901}, {61.4292, 2.2480, -4.9620}, 1.8731},
        {{35.0831, -44.1164, 3.7933}, {35.0232, -40.0716, 1.5901}, 1.8645},
        {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
        {{36.4612, 47.8580, 18.3852}, {36.2715, 50.5065, 21.2231}, 1.4146},
        {{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
        {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
        {{6.7747, -0.2908, -2.4247}, {5.8714, -0.0985, -2.2286}, 0.6377},
        {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
    };
    // The count guards against rows being lost or duplicated when the table is edited.
    ASSERT_EQ(std::size(pairs), 34u);
    int number = 0;
    for (const auto& p : pairs) {
        // The counter is 1-based, matching the pair numbers used in the names of the swapped test
        // below.
        SCOPED_TRACE("pair " + std::to_string(++number));
        // The table's four decimals are rounded; half a unit of the last place either way.
        EXPECT_NEAR(deltaE2000(p.lab1, p.lab2), p.deltaE, 5e-5);
    }
}

// The difference does not depend on which colour comes first. Swapped, the pairs whose hues lie more than 180
// degrees apart wrap the other way round.
TEST(DeltaE2000, SwappedPairsGiveTheSameDifference) {
    // Each row swaps the order of a pair from the table above and keeps that pair's expected
    // difference.
    const struct {
        const char* name;
        ColorTriple lab1;
        ColorTriple lab2;
        double deltaE;
    } pairs[] = {
        {"pair 16 swapped", {50.0000, 0.0000, -2.5000}, {50.0000, 2.5000, 0.0000}, 4.3065},
        {"pair 17 swapped", {73.0000, 25.0000, -18.0000}, {50.0000, 2.5000, 0.0000}, 27.1492},
        {"pair 19 swapped", {56.0000, -27.0000, -3.0000}, {50.0000, 2.5000, 0.0000}, 31.9030},
        {"pair 9 swapped", {50.0000, -2.4900, 0.0009}, {50.0000, 2.4900, -0.0010}, 7.1792},
        {"pair 13 swapped", {50.0000, 0.0009, -2.4900}, {50.0000, -0.0010, 2.4900}, 4.8045},
    };
    // The same four-decimal tolerance as for the unswapped table is used.
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.name);
        EXPECT_NEAR(deltaE2000(p.lab1, p.lab2), p.deltaE, 5e-5);
    }
}

// The difference of a colour with itself must be exactly 0. The list includes black and a grey,
// where chroma is zero.
TEST(DeltaE2000, SameColourIsZero) {
    const ColorTriple colours[] = {{0, 0, 0}, {50, 0, 0}, {54.29, 80.80, 69.89}, {30, -10, -60}};
    for (const auto& c : colours) {
        EXPECT_EQ(deltaE2000(c, c), 0);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Colour-vision simulation

const char* Name(VisionDeficiency type) {
    // Turns the deficiency type into text for SCOPED_TRACE labels.
    switch (type) {
        case VisionDeficiency::Protan:
            return "protan";
        case VisionDeficiency::Deutan:
            return "deutan";
        case VisionDeficiency::Tritan:
            return "tritan";
    }
    // Reached only by a value outside the three enumerators; it also gives the function a return
    // on every path.
    return "?";
}

// Lists all three types for SeverityZeroIsNormalVision.
constexpr VisionDeficiency kAllTypes[] = {VisionDeficiency::Protan, VisionDeficiency::Deutan,
                                          VisionDeficiency::Tritan};

// A colour that mixes all three channels, at full severity; and severities out of range.
TEST(SimulateVision, Table) {
    // severityTenths counts tenths, so 10 is full severity.
    const struct {
        const char* name;
        VisionDeficiency type;
        int severityTenths;
        IntTriple in;
        IntTriple out;
    } cases[] = {
        {"protan brick", VisionDeficiency::Protan, 10, {200, 60, 30}, {102, 90, 24}},
        {"deutan brick", VisionDeficiency::Deutan, 10, {200, 60, 30}, {136, 121, 21}},
        {"tritan brick clips green", VisionDeficiency::Tritan, 10, {200, 60, 30}, {221, 0, 55}},
        // Severities outside 0..10 read as the nearest end.
        {"severity above 10 reads as 10", VisionDeficiency::Deutan, 11, {255, 0, 0}, {163, 144, 0}},
        {"severity below 0 reads as 0", VisionDeficiency::Deutan, -1, {255, 0, 0}, {255, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The row with severity 11 expects {163, 144, 0}, the same output as Deutan at 10 for red
        // in EverySeverity; the row with severity -1 expects the input back unchanged.
        EXPECT_EQ(simulateVision(c.in, c.type, c.severityTenths), c.out);
    }
}

// Red, green and blue pick out one column of the matrix each (negative entries clip to 0); together with the
// start colour they run every one of the 33 matrices.
TEST(SimulateVision, EverySeverity) {
    // One row per type and severity, 3 types × 11 severities = 33. The out array lists the
    // expected results for the four inputs in the order of the in array below.
    const struct {
        VisionDeficiency type;
        int severityTenths;
        IntTriple out[4];  // of red, green, blue and the start colour
    } cases[] = {
        {VisionDeficiency::Protan, 0, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {142, 174, 236}}},
        {VisionDeficiency::Protan, 1, {{238, 48, 0}, {118, 250, 0}, {0, 33, 255}, {143, 174, 236}}},
        {VisionDeficiency::Protan, 2, {{223, 64, 0}, {157, 246, 0}, {0, 47, 255}, {145, 175, 237}}},
        {VisionDeficiency::Protan, 3, {{208, 74, 0}, {182, 242, 0}, {0, 57, 255}, {146, 175, 237}}},
        {VisionDeficiency::Protan, 4, {{194, 81, 0}, {200, 239, 0}, {0, 64, 255}, {147, 176, 237}}},
        {VisionDeficiency::Protan, 5, {{180, 86, 0}, {215, 237, 0}, {0, 70, 255}, {148, 176, 237}}},
        {VisionDeficiency::Protan, 6, {{167, 89, 0}, {227, 235, 0}, {0, 75, 255}, {149, 176, 238}}},
        {VisionDeficiency::Protan, 7, {{153, 92, 0}, {237, 233, 0}, {0, 79, 255}, {150, 177, 238}}},
        {VisionDeficiency::Protan, 8, {{139, 93, 0}, {246, 232, 0}, {0, 82, 255}, {151, 177, 238}}},
        {VisionDeficiency::Protan, 9, {{125, 94, 0}, {254, 230, 0}, {0, 86, 255}, {151, 178, 238}}},
        {VisionDeficiency::Protan, 10, {{109, 95, 0}, {255, 229, 0}, {0, 89, 255}, {152, 178, 239}}},
        {VisionDeficiency::Deutan, 0, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {142, 174, 236}}},
        {VisionDeficiency::Deutan, 1, {{239, 63, 0}, {117, 248, 20}, {0, 28, 255}, {142, 173, 236}}},
        {VisionDeficiency::Deutan, 2, {{226, 85, 0}, {153, 242, 30}, {0, 39, 254}, {143, 173, 236}}},
        {VisionDeficiency::Deutan, 3, {{214, 99, 0}, {176, 237, 37}, {0, 46, 254}, {143, 173, 236}}},
        {VisionDeficiency::Deutan, 4, {{204, 110, 0}, {192, 233, 42}, {0, 50, 253}, {143, 172, 235}}},
        {VisionDeficiency::Deutan, 5, {{195, 118, 0}, {205, 229, 46}, {0, 54, 253}, {143, 172, 235}}},
        {VisionDeficiency::Deutan, 6, {{187, 125, 0}, {214, 225, 49}, {0, 56, 253}, {143, 171, 235}}},
        {VisionDeficiency::Deutan, 7, {{180, 131, 0}, {222, 222, 52}, {0, 58, 252}, {143, 171, 235}}},
        {VisionDeficiency::Deutan, 8, {{174, 136, 0}, {229, 219, 54}, {0, 60, 252}, {143, 170, 235}}},
        {VisionDeficiency::Deutan, 9, {{168, 140, 0}, {234, 216, 57}, {0, 61, 252}, {143, 170, 235}}},
        {VisionDeficiency::Deutan, 10, {{163, 144, 0}, {239, 214, 58}, {0, 61, 251}, {142, 170, 235}}},
        {VisionDeficiency::Tritan, 0, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {142, 174, 236}}},
        {VisionDeficiency::Tritan, 1, {{247, 40, 23}, {86, 251, 66}, {0, 32, 248}, {143, 175, 233}}},
        {VisionDeficiency::Tritan, 2, {{243, 48, 30}, {102, 249, 91}, {0, 43, 241}, {143, 175, 230}}},
        {VisionDeficiency::Tritan, 3, {{244, 46, 31}, {100, 248, 107}, {0, 50, 236}, {142, 176, 227}}},
        {VisionDeficiency::Tritan, 4, {{249, 32, 27}, {84, 249, 122}, {0, 55, 230}, {140, 177, 225}}},
        {VisionDeficiency::Tritan, 5, {{255, 0, 19}, {46, 250, 137}, {0, 62, 224}, {137, 178, 222}}},
        {VisionDeficiency::Tritan, 6, {{255, 0, 4}, {0, 252, 153}, {0, 70, 215}, {132, 179, 219}}},
        {VisionDeficiency::Tritan, 7, {{255, 0, 0}, {0, 253, 170}, {0, 79, 203}, {125, 182, 214}}},
        {VisionDeficiency::Tritan, 8, {{255, 0, 0}, {0, 252, 188}, {0, 90, 188}, {118, 184, 208}}},
        {VisionDeficiency::Tritan, 9, {{255, 0, 0}, {0, 250, 204}, {0, 100, 170}, {113, 186, 202}}},
        {VisionDeficiency::Tritan, 10, {{255, 0, 15}, {0, 247, 217}, {0, 107, 150}, {110, 187, 195}}},
    };
    // Inputs in the same order as each row's out array: red, green, blue and the start colour.
    const std::array<IntTriple, 4> in{{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {142, 174, 236}}};
    // Confirms that every combination of type and severity is present.
    ASSERT_EQ(std::size(cases), 33u);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Name(c.type)) + " at " + std::to_string(c.severityTenths));
        // Each of the four inputs is checked against the row's expected output, with the input
        // named by Describe on failure.
        for (std::size_t i = 0; i < in.size(); ++i) {
            EXPECT_EQ(simulateVision(in[i], c.type, c.severityTenths), c.out[i]) << Describe(in[i]);
        }
    }
}

// Every row of the published matrices sums to one (within 1e-6), so a grey keeps its value.
TEST(SimulateVision, GreysStayGrey) {
    // Samples severities 1, 4, 7 and 10 of each type.
    const struct {
        VisionDeficiency type;
        int severityTenths;
    } cases[] = {
        {VisionDeficiency::Protan, 1},  {VisionDeficiency::Protan, 4},  {VisionDeficiency::Protan, 7},
        {VisionDeficiency::Protan, 10}, {VisionDeficiency::Deutan, 1},  {VisionDeficiency::Deutan, 4},
        {VisionDeficiency::Deutan, 7},  {VisionDeficiency::Deutan, 10}, {VisionDeficiency::Tritan, 1},
        {VisionDeficiency::Tritan, 4},  {VisionDeficiency::Tritan, 7},  {VisionDeficiency::Tritan, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Name(c.type)) + " at " + std::to_string(c.severityTenths));
        // All 256 greys are tried, and ASSERT_EQ stops the row at the first grey that changes.
        for (int v = 0; v <= 255; ++v) {
            const IntTriple grey{v, v, v};
            ASSERT_EQ(simulateVision(grey, c.type, c.severityTenths), grey) << v;
        }
    }
}

// Severity 0 must return the input unchanged for every type. Steps of 17 give 16 values per
// channel from 0 to 255, ends included.
TEST(SimulateVision, SeverityZeroIsNormalVision) {
    for (const VisionDeficiency type : kAllTypes) {
        SCOPED_TRACE(Name(type));
        for (int r = 0; r <= 255; r += 17) {
            for (int g = 0; g <= 255; g += 17) {
                for (int b = 0; b <= 255; b += 17) {
                    const IntTriple rgb{r, g, b};
                    ASSERT_EQ(simulateVision(rgb, type, 0), rgb) << Describe(rgb);
                }
            }
        }
    }
}

}  // namespace
}  // namespace chromavo
