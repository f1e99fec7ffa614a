#pragma once

#include <array>
#include <string>

#include "colour/color_triple.h"

namespace chromavo {

// Björn Ottosson's OKLab, from linear sRGB on 0..1 and back. x = L (0 black .. 1 white), y = a, z = b.
ColorTriple linearSrgbToOklab(const std::array<double, 3>& linear);
std::array<double, 3> oklabToLinearSrgb(const ColorTriple& lab);

// OKLab of an sRGB colour with channels 0..255 (fractions allowed).
ColorTriple srgbToOklab(const ColorTriple& rgb255);

// The polar form: x = L, y = chroma, z = hue in degrees, 0 <= hue < 360; a colour without chroma has hue 0.
ColorTriple oklabToOklch(const ColorTriple& lab);
ColorTriple oklchToOklab(const ColorTriple& lch);

// Below this chroma a colour has no hue, as CSS writes it ("none"): the hue's figures would be noise.
inline constexpr double kOklchNoHueBelow = 0.00005;

// The figures as CSS and chromavo-cli write them, each rounded half away from zero: a whole number of
// hundredths, ten-thousandths, ... as decimals (7234 with two places is "72.34"); the value with `places`
// decimals ("0.0942", "-0.0934"); an OKLCH hue with two decimals in 0..360 or "none".
std::string fixedDecimals(long long scaled, int places);
std::string formatRounded(double value, int places);
std::string formatOklchHue(const ColorTriple& lch);

// OKLCH to 8-bit sRGB: encoded, clipped to 0..1, times 255 and rounded half away from zero.
IntTriple oklchToSrgb8(const ColorTriple& lch);

}  // namespace chromavo
