#!/usr/bin/env python3
"""The main colour's slider release written out again in Python, to give the expected rows of
main_color_test.cpp: a slider let go at a position changes its one channel of its model, the model goes back
to RGB, and the colour settles to the whole numbers of its web code. Prints the table's rows."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "models"))
from colour_model import (hsb_to_rgb, lab_to_rgb, rgb_to_hsb, rgb_to_lab, rgb_to_yuv,  # noqa: E402
                           round_half_away, web_code, yuv_to_rgb)

CHANNELS = ["R", "G", "B", "Hue", "Saturation", "Brightness", "Y", "U", "V", "L", "A", "LabB"]


def models(rgb):
    return {"rgb": list(rgb), "hsb": list(rgb_to_hsb(*rgb)), "yuv": list(rgb_to_yuv(*rgb)),
            "lab": list(rgb_to_lab(*rgb))}


def release(rgb, channel, position):
    m = models(rgb)
    index = CHANNELS.index(channel)
    name, k = ["rgb", "hsb", "yuv", "lab"][index // 3], index % 3
    value = position / 2 if channel in ("Saturation", "Brightness") else position
    m[name][k] = float(value)
    back = {"rgb": lambda v: tuple(v), "hsb": lambda v: hsb_to_rgb(*v), "yuv": lambda v: yuv_to_rgb(*v),
            "lab": lambda v: lab_to_rgb(*v)}[name](m[name])
    # Settled to the web code's whole numbers.
    return tuple(float(round_half_away(c)) for c in back)


def shown(rgb):
    h, s, b = rgb_to_hsb(*rgb)
    labels = [*rgb, h, s, b, *rgb_to_yuv(*rgb), *rgb_to_lab(*rgb)]
    sliders = [*rgb, h, 2 * s, 2 * b, *rgb_to_yuv(*rgb), *rgb_to_lab(*rgb)]
    return [round_half_away(v) for v in labels], [round_half_away(v) for v in sliders]


CASES = [("Hue", 220), ("Hue", 360), ("R", 0), ("A", 156), ("Y", 0), ("Saturation", 101), ("Brightness", 200),
         ("L", 100), ("LabB", -156), ("V", 255)]

if __name__ == "__main__":
    start = (142.0, 174.0, 236.0)
    for channel, position in CASES:
        rgb = release(start, channel, position)
        labels, sliders = shown(rgb)
        print('    {"%s at %d", MainChannel::%s, %d, "%s",\n     {%s},\n     {%s}},' %
              (channel, position, channel, position, web_code(rgb), ", ".join(map(str, labels)),
               ", ".join(map(str, sliders))))
