#include "colour/oklab.h"

#include <gtest/gtest.h>

#include <array>

namespace chromavo {
namespace {

// Unless a row says otherwise, the expected values below are printed by tests/colour/data/oklab_model.py,
// which goes through XYZ with CSS Color 4's cone matrix instead of the program's combined one.

void ExpectTriple(const ColorTriple& actual, const ColorTriple& expected, const ColorTriple& tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance.x) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance.y) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance.z) << "z";
}

// Ottosson publishes his matrices to ten decimals; the two ways part by up to about 1e-7.
constexpr double kModel = 2e-7;
constexpr ColorTriple kModelLab{kModel, kModel, kModel};

// Björn Ottosson, "A perceptual color space for image processing" (2020): the table of XYZ (D65) values and
// their OKLab coordinates, given there to three decimals. The program starts from linear sRGB, so each XYZ
// goes through CSS Color 4's XYZ_to_lin_sRGB first; that way lands within 4.1e-4 of every entry.
TEST(LinearSrgbToOklab, OttossonXyzTable) {
    constexpr double kXyzToLinearSrgb[3][3] = {
        {12831.0 / 3959, -329.0 / 214, -1974.0 / 3959},
        {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
        {705.0 / 12673, -2585.0 / 12673, 705.0 / 667},
    };
    const struct {
        const char* name;
        std::array<double, 3> xyz;
        ColorTriple lab;
    } cases[] = {
        {"D65 white", {0.950, 1.000, 1.089}, {1.000, 0.000, 0.000}},
        {"X", {1.000, 0.000, 0.000}, {0.450, 1.236, -0.019}},
        {"Y", {0.000, 1.000, 0.000}, {0.922, -0.671, 0.263}},
        {"Z", {0.000, 0.000, 1.000}, {0.153, -1.415, -0.449}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<double, 3> linear{};
        for (int i = 0; i < 3; ++i) {
            for (int k = 0; k < 3; ++k) {
                linear[i] += kXyzToLinearSrgb[i][k] * c.xyz[k];
            }
        }
        // Half a unit of the table's last decimal.
        ExpectTriple(linearSrgbToOklab(linear), c.lab, {5e-4, 5e-4, 5e-4});
    }
}

TEST(SrgbToOklab, Table) {
    const struct {
        const char* name;
        ColorTriple rgb;
        ColorTriple lab;
        ColorTriple tolerance;
    } cases[] = {
        {"white", {255, 255, 255}, {1, 0, 0}, {1e-4, 1e-4, 1e-4}},
        {"black", {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {"red", {255, 0, 0}, {0.6279553606, 0.2248630611, 0.1258462985}, kModelLab},
        {"green", {0, 255, 0}, {0.8664396115, -0.2338875742, 0.1794984799}, kModelLab},
        {"blue", {0, 0, 255}, {0.4520137184, -0.0324569842, -0.3115281477}, kModelLab},
        {"#777777", {119, 119, 119}, {0.5692623997, 0, 0}, kModelLab},
        {"start colour", {142, 174, 236}, {0.7506557916, -0.0114960056, -0.0960330500}, kModelLab},
        {"brick", {200, 60, 30}, {0.5590307038, 0.1513800219, 0.1003805914}, kModelLab},
        {"channels between integers",
         {0.5, 127.25, 254.75},
         {0.6134551988, -0.0501916016, -0.2052865995},
         kModelLab},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectTriple(srgbToOklab(c.rgb), c.lab, c.tolerance);
    }
}

TEST(OklabToLinearSrgb, Table) {
    const struct {
        const char* name;
        ColorTriple lab;
        std::array<double, 3> linear;
    } cases[] = {
        {"white", {1, 0, 0}, {1, 1, 1}},
        {"black", {0, 0, 0}, {0, 0, 0}},
        {"a purple", {0.5, 0.1, -0.1}, {0.2187056129, 0.0603423344, 0.3210379746}},
        {"a yellow-green", {0.8, -0.05, 0.12}, {0.5200733766, 0.5664074457, 0.1087263008}},
        // Outside sRGB: green comes out below zero and stays there.
        {"a red outside sRGB", {0.3, 0.2, 0.05}, {0.1750001401, -0.0241018183, 0.0025877142}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::array<double, 3> lin = oklabToLinearSrgb(c.lab);
        ASSERT_EQ(lin.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(lin[i], c.linear[i], kModel) << "channel " << i;
        }
    }
}

TEST(OklabToOklch, Table) {
    // atan(4/3) in degrees, the angle of the 3-4-5 triangle.
    constexpr double kAngle345 = 53.13010235415598;
    const struct {
        const char* name;
        ColorTriple lab;
        ColorTriple lch;
    } cases[] = {
        {"on +a", {0.5, 0.1, 0}, {0.5, 0.1, 0}},
        {"on +b", {0.5, 0, 0.1}, {0.5, 0.1, 90}},
        {"on -a", {0.5, -0.1, 0}, {0.5, 0.1, 180}},
        // atan2 gives -90; the hue turns it into 270.
        {"on -b", {0.5, 0, -0.1}, {0.5, 0.1, 270}},
        {"3-4-5", {0.7, 0.03, 0.04}, {0.7, 0.05, kAngle345}},
        {"3-4-5 below the a axis", {0.7, 0.03, -0.04}, {0.7, 0.05, 360 - kAngle345}},
        {"no chroma has hue 0", {0.6, 0, 0}, {0.6, 0, 0}},
        // A hue of -1e-300 degrees plus 360 is exactly 360, which belongs to 0.
        {"a hair below the a axis wraps to 0", {0.5, 1, -1e-300}, {0.5, 1, 0}},
        {"red", {0.6279553606, 0.2248630611, 0.1258462985}, {0.6279553606, 0.2576833077, 29.23388519}},
        {"start colour",
         {0.7506557916, -0.0114960056, -0.0960330500},
         {0.7506557916, 0.0967186891, 263.17367224}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ColorTriple lch = oklabToOklch(c.lab);
        ExpectTriple(lch, c.lch, {0, 1e-10, 1e-7});
        EXPECT_GE(lch.z, 0);
        EXPECT_LT(lch.z, 360);
    }
}

TEST(OklchToOklab, Table) {
    const struct {
        const char* name;
        ColorTriple lch;
        ColorTriple lab;
    } cases[] = {
        {"hue 0", {0.5, 0.1, 0}, {0.5, 0.1, 0}},
        {"hue 90", {0.5, 0.1, 90}, {0.5, 0, 0.1}},
        {"hue 180", {0.5, 0.1, 180}, {0.5, -0.1, 0}},
        {"hue 270", {0.5, 0.1, 270}, {0.5, 0, -0.1}},
        {"hue 360 is hue 0", {0.5, 0.1, 360}, {0.5, 0.1, 0}},
        {"3-4-5", {0.7, 0.05, 53.13010235415598}, {0.7, 0.03, 0.04}},
        {"no chroma whatever the hue", {0.4, 0, 123}, {0.4, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectTriple(oklchToOklab(c.lch), c.lab, {0, 1e-15, 1e-15});
    }
}

TEST(OklchToSrgb8, Table) {
    const struct {
        const char* name;
        ColorTriple lch;
        IntTriple rgb;
    } cases[] = {
        {"white", {1, 0, 0}, {255, 255, 255}},
        {"black", {0, 0, 0}, {0, 0, 0}},
        {"grey whatever the hue", {0.5, 0, 123}, {99, 99, 99}},
        {"a light blue", {0.7, 0.1, 250}, {109, 163, 218}},
        // Close to sRGB red; green and blue fall below zero and clip.
        {"red clips", {0.628, 0.2577, 29.23}, {255, 0, 0}},
        {"a green past sRGB clips", {0.9, 0.3, 140}, {75, 255, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(oklchToSrgb8(c.lch), c.rgb);
    }
}

TEST(Oklch, EightBitColoursComeBack) {
    for (int r = 0; r <= 255; r += 15) {
        for (int g = 0; g <= 255; g += 15) {
            for (int b = 0; b <= 255; b += 15) {
                const IntTriple rgb{r, g, b};
                const ColorTriple lch = oklabToOklch(srgbToOklab({double(r), double(g), double(b)}));
                ASSERT_EQ(oklchToSrgb8(lch), rgb) << r << " " << g << " " << b;
            }
        }
    }
}

}  // namespace
}  // namespace chromavo
