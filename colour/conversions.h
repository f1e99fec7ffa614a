#pragma once

#include "colour/color_triple.h"

namespace chromavo {

// Reference white of the Lab conversions (Xn, Yn, Zn).
inline constexpr ColorTriple kDefaultWhitePoint{95.045, 100.0, 108.892};

// Each conversion writes the rounded integers to `rounded` when it is given.
ColorTriple RgbToHsb(const ColorTriple& rgb, IntTriple* rounded = nullptr);
ColorTriple HsbToRgb(const ColorTriple& hsb);
ColorTriple RgbToYuv(const ColorTriple& rgb, IntTriple* rounded = nullptr);
ColorTriple YuvToRgb(const ColorTriple& yuv);
ColorTriple RgbToLab(const ColorTriple& rgb, const ColorTriple& whitePoint, IntTriple* rounded = nullptr);
ColorTriple LabToRgb(const ColorTriple& lab, const ColorTriple& whitePoint);

}  // namespace chromavo
