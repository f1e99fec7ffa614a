#pragma once

#include <array>

#include "colour/color_triple.h"

namespace chromavo {

// The sRGB transfer curve (IEC 61966-2-1) on values of 0..1: encoded to linear light and back.
double srgbToLinear(double encoded);
double linearToSrgb(double linear);

// WCAG 2.2 relative luminance of an 8-bit sRGB colour (0 for black, 1 for white), and of linear sRGB.
double relativeLuminance(const IntTriple& rgb);
double luminanceOfLinear(const std::array<double, 3>& linear);

// WCAG 2.2 contrast ratio, lighter over darker, from 1 (same luminance) to 21 (black and white); the order of
// the two colours does not matter.
double contrastRatio(const IntTriple& a, const IntTriple& b);
double contrastOfLuminances(double a, double b);

// CIELAB as CSS lab() defines it: sRGB under D65, Bradford-adapted to the D50 white. x = L, y = a, z = b.
ColorTriple srgbToCssLab(const IntTriple& rgb);

// The way back, to linear sRGB on 0..1; colours outside sRGB give values below 0 or above 1.
std::array<double, 3> cssLabToLinearSrgb(const ColorTriple& lab);

// The way back to 8 bits: encoded, clipped to 0..1, times 255 and rounded half away from zero.
IntTriple cssLabToSrgb8(const ColorTriple& lab);

// CIEDE2000 colour difference with kL = kC = kH = 1.
double deltaE2000(const ColorTriple& lab1, const ColorTriple& lab2);

// The cone whose response is shifted: red (protan), green (deutan) or blue (tritan).
enum class VisionDeficiency { Protan, Deutan, Tritan };

// The colour as seen with the given deficiency, after Machado, Oliveira and Fernandes (2009). The severity
// runs from 0 (normal vision, the colour unchanged) to 10 (dichromacy) in tenths; values outside are clamped.
IntTriple simulateVision(const IntTriple& rgb, VisionDeficiency type, int severityTenths);

}  // namespace chromavo
