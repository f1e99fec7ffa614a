#!/usr/bin/env python3
"""The colour formulas written out again in Python, to give the expected output of `chromavo-cli convert`.

Run it to print the expected stdout of each case of convert_test.cpp.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "models"))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "colour", "data"))
from oklab_model import lch, srgb_to_oklab  # noqa: E402
from colour_model import (complements, hsb_to_rgb, lab_to_rgb, rgb_to_hsb, rgb_to_lab, rgb_to_yuv,  # noqa: E402
                          round_half_away, web_code, yuv_to_rgb)


def line(label, values):
    ints = [round_half_away(v) for v in values]
    return "%-17s%3d %3d %3d  (%s)\n" % (label, *ints, ", ".join("%.17g" % v for v in values))


def fixed(v, places):
    """The value with `places` decimals, rounded half away from zero (never "-0.0000")."""
    n = round_half_away(v * 10 ** places)
    return "%s%d.%0*d" % ("-" if n < 0 else "", abs(n) // 10 ** places, places, abs(n) % 10 ** places)


def oklab_lines(rgb):
    lab = srgb_to_oklab(rgb)
    L, c, h = lch(lab)
    hue = "none" if c < 0.00005 else fixed(h, 2)
    if hue == "360.00":
        hue = "0.00"
    return ("%-17s%6s %7s %7s\n" % ("OKLab", fixed(lab[0], 4), fixed(lab[1], 4), fixed(lab[2], 4)) +
            "%-17s%6s %7s %7s\n" % ("OKLCH", fixed(L, 4), fixed(c, 4), hue))


def convert(model, values, raw):
    rgb = {"rgb": lambda v: tuple(v), "hsb": lambda v: hsb_to_rgb(*v), "yuv": lambda v: yuv_to_rgb(*v),
           "lab": lambda v: lab_to_rgb(*v)}[model](values)
    if not raw:
        rgb = tuple(float(round_half_away(c)) for c in rgb)
    comp, dark = complements(rgb)
    return (line("RGB", rgb) + line("HSB", rgb_to_hsb(*rgb)) + line("YUV", rgb_to_yuv(*rgb)) +
            line("Lab", rgb_to_lab(*rgb)) + "Web              %s\n" % web_code(rgb) +
            line("Complement", comp) + line("Dark complement", dark) + oklab_lines(rgb))


CASES = [
    ("rgb", (142, 174, 236), False),
    ("hsb", (220, 40, 93), False),
    ("hsb", (220, 40, 93), True),
    ("rgb", (142.5, 174.49, 236), False),
    ("rgb", (142.5, 174.49, 236), True),
    ("hsb", (360, 100, 100), False),
    ("yuv", (128, 128, 128), True),
    ("lab", (50, -100, 0), False),
    ("lab", (50, -100, 0), True),
    ("rgb", (119, 119, 119), False),
]

if __name__ == "__main__":
    for model, values, raw in CASES:
        print("// %s %s%s" % (model, " ".join(str(v) for v in values), " --raw" if raw else ""))
        for text in convert(model, [float(v) for v in values], raw).splitlines(keepends=True):
            print('"%s"' % text.replace("\n", "\\n"))
