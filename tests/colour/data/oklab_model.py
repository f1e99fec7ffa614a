#!/usr/bin/env python3
"""OKLab written out again in Python, apart from the program, to give the expected values of oklab_test.cpp.

The program goes from linear sRGB straight to cone responses with the combined matrix of Ottosson's
linear_srgb_to_oklab. This model takes the long way instead: sRGB to XYZ with the matrix built from the sRGB
primaries and the D65 white (exact fractions), then the XYZ-to-cone matrix of CSS Color 4's sample code
(XYZ_to_OKLab), the cube root and Ottosson's M2. The way back inverts those matrices exactly. The two ways
agree to about 1e-7 (Ottosson gives ten decimals), so the model also checks the program's copy of his
matrices.

Run it to print the numbers pasted into oklab_test.cpp.
"""
import math
from fractions import Fraction as F

# The transfer curve, the rounding and the matrix arithmetic are the accessibility model's own.
from accessibility_model import decode, encode, round_half_away, mat_vec, mat_mul, inverse, white_from_xy  # noqa: E402

# CSS Color 4, conversions.js, XYZ_to_OKLab: Ottosson's cone matrix recalculated for the D65 white of CSS.
XYZ_TO_LMS = [[0.8190224432164319, 0.3619062562801221, -0.12887378261216414],
              [0.0329836671980271, 0.9292868468965546, 0.03614466816999844],
              [0.048177199566046255, 0.26423952494422764, 0.6335478258136937]]
# Ottosson's M2, cube-rooted cone responses to Lab.
M2 = [[0.2104542553, 0.7936177850, -0.0040720468],
      [1.9779984951, -2.4285922050, 0.4505937099],
      [0.0259040371, 0.7827717662, -0.8086757660]]


def rgb_to_xyz_matrix():
    prim = [(F("0.64"), F("0.33")), (F("0.30"), F("0.60")), (F("0.15"), F("0.06"))]
    cols = [white_from_xy(x, y) for x, y in prim]
    p = [[cols[j][i] for j in range(3)] for i in range(3)]
    s = mat_vec(inverse(p), white_from_xy(F("0.3127"), F("0.3290")))
    return [[float(p[i][j] * s[j]) for j in range(3)] for i in range(3)]


RGB_TO_XYZ = rgb_to_xyz_matrix()
XYZ_TO_RGB = [[float(v) for v in row] for row in inverse([[F(v) for v in row] for row in RGB_TO_XYZ])]


def xyz_to_oklab(xyz):
    lms = [math.cbrt(v) for v in mat_vec(XYZ_TO_LMS, xyz)]
    return mat_vec(M2, lms)


def oklab_to_xyz(lab):
    lms = mat_vec(inverse([[F(v) for v in row] for row in M2]), [F(v) for v in lab])
    return [float(v) for v in mat_vec(inverse([[F(v) for v in row] for row in XYZ_TO_LMS]), [v ** 3 for v in lms])]


def linear_to_oklab(lin):
    return xyz_to_oklab(mat_vec(RGB_TO_XYZ, lin))


def oklab_to_linear(lab):
    return mat_vec(XYZ_TO_RGB, oklab_to_xyz(lab))


def srgb_to_oklab(rgb):
    return linear_to_oklab([decode(c / 255) for c in rgb])


def lch(lab):
    L, a, b = lab
    h = math.degrees(math.atan2(b, a))
    if h < 0:
        h += 360
    return (L, math.hypot(a, b), h)


def lch_to_8bit(lch_value):
    L, c, h = lch_value
    lab = (L, c * math.cos(math.radians(h)), c * math.sin(math.radians(h)))
    return tuple(round_half_away(min(1.0, max(0.0, encode(v))) * 255) for v in oklab_to_linear(lab))


def main():
    print("# combined linear sRGB -> cone matrix, for comparison with Ottosson's linear_srgb_to_oklab")
    for row in mat_mul(XYZ_TO_LMS, RGB_TO_XYZ):
        print(" ".join("%.10f" % v for v in row))
    print("# Ottosson's XYZ table through this model, and the linear sRGB of each XYZ")
    for xyz in [(0.950, 1.000, 1.089), (1, 0, 0), (0, 1, 0), (0, 0, 1)]:
        print(xyz, "-> %.6f %.6f %.6f" % tuple(xyz_to_oklab(xyz)),
              "linear %.17g %.17g %.17g" % tuple(mat_vec(XYZ_TO_RGB, xyz)))
    print("# sRGB (0..255) -> OKLab -> OKLCH")
    for rgb in [(255, 255, 255), (255, 0, 0), (0, 255, 0), (0, 0, 255), (142, 174, 236), (119, 119, 119),
                (200, 60, 30), (0.5, 127.25, 254.75)]:
        lab = srgb_to_oklab(rgb)
        print(rgb, "-> %.10f %.10f %.10f" % tuple(lab), "/ %.10f %.10f %.8f" % lch(lab))
    print("# OKLab -> linear sRGB")
    for lab in [(0.5, 0.1, -0.1), (0.8, -0.05, 0.12), (0.3, 0.2, 0.05)]:
        print(lab, "-> %.10f %.10f %.10f" % tuple(oklab_to_linear(lab)))
    print("# OKLCH -> 8-bit sRGB")
    for lch_value in [(0.7, 0.1, 250.0), (0.628, 0.2577, 29.23), (0.9, 0.3, 140.0), (0.5, 0.0, 123.0),
                      (1.0, 0.0, 0.0), (0.0, 0.0, 0.0)]:
        print(lch_value, "->", lch_to_8bit(lch_value))


if __name__ == "__main__":
    main()
