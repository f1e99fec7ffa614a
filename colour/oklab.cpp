/*
 * Converts between sRGB, linear sRGB, OKLab and its polar form OKLCH, and writes the figures as
 * text. A colour reaches text through srgbToOklab, oklabToOklch, formatRounded and formatOklchHue.
 * The way back, oklchToSrgb8, goes from OKLCH to OKLab to linear sRGB and then to encoded 8-bit
 * channels. Every rounding here is half away from zero.
 */
#include "colour/oklab.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "colour/accessibility.h"

namespace chromavo {

namespace {

int encode8(double linear) {
    // Clipping comes after encoding, so out-of-gamut channels end at 0 or 255.
    return RoundHalfAway(std::clamp(linearToSrgb(linear), 0.0, 1.0) * 255);
}

}  // namespace

// The matrices are those of linear_srgb_to_oklab and oklab_to_linear_srgb in Björn Ottosson, "A perceptual
// color space for image processing" (2020), https://bottosson.github.io/posts/oklab/
ColorTriple linearSrgbToOklab(const std::array<double, 3>& linear) {
    const double r = linear[0], g = linear[1], b = linear[2];
    // A first matrix gives the intermediate l, m, s; cube roots of those feed a second matrix that
    // yields L, a and b.
    const double l = 0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b;
    const double m = 0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b;
    const double s = 0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b;

    // std::cbrt keeps the sign, so colours outside sRGB still convert.
    const double lRoot = std::cbrt(l);
    const double mRoot = std::cbrt(m);
    const double sRoot = std::cbrt(s);

    return {0.2104542553 * lRoot + 0.7936177850 * mRoot - 0.0040720468 * sRoot,
            1.9779984951 * lRoot - 2.4285922050 * mRoot + 0.4505937099 * sRoot,
            0.0259040371 * lRoot + 0.7827717662 * mRoot - 0.8086757660 * sRoot};
}

std::array<double, 3> oklabToLinearSrgb(const ColorTriple& lab) {
    const double lRoot = lab.x + 0.3963377774 * lab.y + 0.2158037573 * lab.z;
    const double mRoot = lab.x - 0.1055613458 * lab.y - 0.0638541728 * lab.z;
    const double sRoot = lab.x - 0.0894841775 * lab.y - 1.2914855480 * lab.z;

    // Cubing undoes the cube roots of the forward conversion and, like them, keeps the sign.
    const double l = lRoot * lRoot * lRoot;
    const double m = mRoot * mRoot * mRoot;
    const double s = sRoot * sRoot * sRoot;

    return {4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
            -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
            -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s};
}

ColorTriple srgbToOklab(const ColorTriple& rgb255) {
    return linearSrgbToOklab(
        {srgbToLinear(rgb255.x / 255), srgbToLinear(rgb255.y / 255), srgbToLinear(rgb255.z / 255)});
}

ColorTriple oklabToOklch(const ColorTriple& lab) {
    // atan2 gives degrees in (-180, 180]; negative hues are moved up one turn, so -90 becomes 270.
    double hue = std::atan2(lab.z, lab.y) * 180 / std::numbers::pi;
    if (hue < 0)
        hue += 360;
    // A hue a hair below zero would come out as exactly 360.
    if (hue >= 360)
        hue -= 360;
    return {lab.x, std::hypot(lab.y, lab.z), hue};
}

ColorTriple oklchToOklab(const ColorTriple& lch) {
    const double h = lch.z * std::numbers::pi / 180;
    return {lch.x, lch.y * std::cos(h), lch.y * std::sin(h)};
}

IntTriple oklchToSrgb8(const ColorTriple& lch) {
    const std::array<double, 3> lin = oklabToLinearSrgb(oklchToOklab(lch));
    return {encode8(lin[0]), encode8(lin[1]), encode8(lin[2])};
}

std::string fixedDecimals(long long scaled, int places) {
    long long unit = 1;
    for (int i = 0; i < places; ++i)
        unit *= 10;
    const bool negative = scaled < 0;
    // Works on the magnitude so the sign is written once in front: -934 with four places gives "0"
    // and "934", padded to "0934", so the text is "-0.0934".
    const long long magnitude = negative ? -scaled : scaled;
    std::string fraction = std::to_string(magnitude % unit);
    fraction.insert(0, static_cast<std::size_t>(places) - fraction.size(), '0');
    std::string text = negative ? "-" : "";
    return text.append(std::to_string(magnitude / unit)).append(".").append(fraction);
}

std::string formatRounded(double value, int places) {
    double scale = 1;
    for (int i = 0; i < places; ++i)
        scale *= 10;
    // 72.3351 with two places scales to 7233.51, rounds to 7234 and prints "72.34".
    return fixedDecimals(RoundHalfAway(value * scale), places);
}

std::string formatOklchHue(const ColorTriple& lch) {
    if (lch.y < kOklchNoHueBelow)
        return "none";
    // The modulo and the correction bring every rounded hue into 0..359.99. 359.996 rounds to
    // 36000 hundredths and prints "0.00". -1 gives -100, then 35900, which prints "359.00".
    long long hundredths = RoundHalfAway(lch.z * 100) % 36000;
    if (hundredths < 0)
        hundredths += 36000;
    return fixedDecimals(hundredths, 2);
}

}  // namespace chromavo
