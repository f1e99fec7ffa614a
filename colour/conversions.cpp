/*
 * Converts colour triples whose RGB channels run 0..255 to and from HSB (hue in degrees,
 * saturation and brightness in percent), YUV with U and V centred on 128, and Lab relative to a
 * white point the caller passes. RGB results are clamped to 0..255; each forward conversion can
 * also write the rounded integers through an optional pointer, which may be null. Lab here uses a
 * plain 2.2 power and the older rounded CIE constants, not the sRGB curve of the accessibility
 * code, so the two Lab results differ slightly.
 */
#include "colour/conversions.h"

#include <climits>
#include <cmath>

namespace chromavo {

namespace {

// A NaN fails both tests and comes back unchanged; RoundHalfAway later turns it into 0.
double clamp255(double v) {
    if (v < 0)
        return 0;
    if (v > 255)
        return 255;
    return v;
}

double labF(double t) {
    if (t < 0.008856)
        return 7.787 * t + 0.13793103448275862;
    return std::pow(t, 0.3333333333333333);
}

double labInverse(double f) {
    const double cube = std::pow(f, 3);
    // Inverse of labF: the cube when it is above the threshold, otherwise the straight segment
    // solved back.
    if (cube > 0.008856)
        return cube;
    return (116 * f - 16) / 903.3;
}

double gamma(double linear) {
    if (linear <= 0)
        return 0;
    // The exponent is 1/2.2, undoing the 2.2 power of RgbToLab; zero or negative light gives 0.
    return std::pow(linear, 0.45454545454545453) * 255;
}

}  // namespace

int RoundHalfAway(double value) {
    if (std::isnan(value))
        return 0;
    // std::round sends halves away from zero: 2.5 gives 3 and −2.5 gives −3; results beyond int
    // range saturate.
    const double r = std::round(value);
    if (r >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (r <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(r);
}

IntTriple roundTriple(const ColorTriple& t) {
    return {RoundHalfAway(t.x), RoundHalfAway(t.y), RoundHalfAway(t.z)};
}

ColorTriple RgbToHsb(const ColorTriple& rgb, IntTriple* rounded) {
    const double r = rgb.x, g = rgb.y, b = rgb.z;
    double max, base, diff;
    // The largest channel picks the sector, ties going to red, then green. For (0, 128, 255): blue
    // is largest, diff = −128 and delta 255, so the hue is 60 × −128 / 255 + 240, about 209.9.
    if (g <= r && b <= r) {
        max = r, base = 0, diff = g - b;
    } else if (r <= g && b <= g) {
        max = g, base = 120, diff = b - r;
    } else {
        max = b, base = 240, diff = r - g;
    }
    double min = r;
    if (g < min)
        min = g;
    if (b < min)
        min = b;
    const double delta = max - min;

    ColorTriple hsb;
    // Black keeps all zeros; a grey, with delta below 0.005, gets saturation 0 and hue 0.
    if (max != 0) {
        double s = delta / max;
        double h = 0;
        if (!(delta < 0.005)) {
            h = (60 * diff) / delta + base;
            if (h < 0)
                h = h + 360;
            if (h >= 360)
                h = h - 360;
        }
        // Brightness is the maximum times 100/255, the inverse of HsbToRgb's times 255/100.
        hsb = {h, s * 100, max * 0.39215686274509803};
    }
    if (rounded)
        *rounded = roundTriple(hsb);
    return hsb;
}

ColorTriple HsbToRgb(const ColorTriple& hsb) {
    const double s = hsb.y / 100;
    const double v = (hsb.z * 255) / 100;
    // Zero saturation gives a grey of the brightness, whatever the hue.
    if (s == 0)
        return {v, v, v};

    // The sector is floor(H/60); p, q and t are the lowest, falling and rising channels within it,
    // each clamped.
    const double hf = hsb.x / 60;
    const double fl = std::floor(hf);
    const double p = clamp255((1 - s) * v);
    const double q = clamp255((1 - (hf - fl) * s) * v);
    const double t = clamp255((1 - ((1 - hf) + fl) * s) * v);
    // Sector 6 (H = 360) is the colour of hue 0; callers keep H within 0..360.
    const int i = (fl >= 0 && fl <= 6) ? static_cast<int>(fl) : 0;
    switch (i) {
        case 1:
            return {q, v, p};
        case 2:
            return {p, v, t};
        case 3:
            return {p, q, v};
        case 4:
            return {t, p, v};
        case 5:
            return {v, p, q};
        default:
            return {v, t, p};
    }
}

ColorTriple RgbToYuv(const ColorTriple& rgb, IntTriple* rounded) {
    const double r = rgb.x, g = rgb.y, b = rgb.z;
    // For a grey (r = g = b) the U and V coefficients nearly cancel, so both come out at about
    // 128; every component is clamped to 0..255.
    const ColorTriple yuv{clamp255((0.299 * r + 0.587 * g) + 0.114 * b),
                          clamp255(((-0.1687 * r - 0.3312 * g) + 0.5 * b) + 128),
                          clamp255(((0.5 * r - 0.4187 * g) - 0.0813 * b) + 128)};
    if (rounded)
        *rounded = roundTriple(yuv);
    return yuv;
}

ColorTriple YuvToRgb(const ColorTriple& yuv) {
    const double y = yuv.x, u = yuv.y, v = yuv.z;
    // Each channel is clamped, so YUV triples outside what RgbToYuv produces still give valid RGB.
    return {clamp255((1.402 * v + y) - 179.45), clamp255(((y - 0.344 * u) - 0.714 * v) + 135.46),
            clamp255((1.772 * u + y) - 226.82)};
}

ColorTriple RgbToLab(const ColorTriple& rgb, const ColorTriple& whitePoint, IntTriple* rounded) {
    const double r = std::pow(rgb.x / 255, 2.2);
    const double g = std::pow(rgb.y / 255, 2.2);
    const double b = std::pow(rgb.z / 255, 2.2);
    // XYZ is scaled by 100, so the white point must be given on the same 0..100 scale.
    double x = (0.41239 * r + 0.357584 * g + 0.180481 * b) * 100;
    double y = (0.212639 * r + 0.715169 * g + 0.072192 * b) * 100;
    double z = (0.019331 * r + 0.119195 * g + 0.950532 * b) * 100;
    x = x / whitePoint.x;
    y = y / whitePoint.y;
    z = z / whitePoint.z;
    const double fx = labF(x), fy = labF(y), fz = labF(z);
    double l = 116 * fy - 16;
    // L is clamped to 0..100; a and b are left unclamped.
    if (l < 0)
        l = 0;
    if (l > 100)
        l = 100;
    const ColorTriple lab{l, (fx - fy) * 500, (fy - fz) * 200};
    if (rounded)
        *rounded = roundTriple(lab);
    return lab;
}

ColorTriple LabToRgb(const ColorTriple& lab, const ColorTriple& whitePoint) {
    const double l = lab.x;
    // The threshold is 903.3 × 0.008856, the L where the cube and the straight segment meet.
    const double yr = l > 7.9996247999999985 ? std::pow((l + 16) / 116, 3) : l / 903.3;
    const double fy = yr > 0.008856 ? (l + 16) / 116 : (903.3 * yr + 16) / 116;
    const double fx = lab.y / 500 + fy;
    const double fz = fy - lab.z / 200;
    const double xr = labInverse(fx);
    const double zr = labInverse(fz);
    // Dividing by 100 undoes the scaling in RgbToLab before the inverse matrix; gamma then encodes
    // and clamp255 clips each channel.
    const double x = xr * whitePoint.x / 100;
    const double y = yr * whitePoint.y / 100;
    const double z = zr * whitePoint.z / 100;
    const double r = (3.240966 * x - 1.537379 * y) - 0.498612 * z;
    const double g = (-0.969242 * x + 1.875965 * y) + 0.041556 * z;
    const double b = (0.05563 * x - 0.203977 * y) + 1.056972 * z;
    return {clamp255(gamma(r)), clamp255(gamma(g)), clamp255(gamma(b))};
}

}  // namespace chromavo
