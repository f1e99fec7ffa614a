#!/usr/bin/env python3
"""A separate model of the page computation, written from the formulas alone; it prints the exact doubles
and texts that scheme_tests expects. Python floats are IEEE doubles, so the order of operations below gives
the same bits as the program."""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "models"))
from colour_model import hsb_to_rgb, rgb_to_hsb  # noqa: E402
from colour_model import clamp as clamp255  # noqa: E402
from colour_model import round_half_away as rha  # noqa: E402


def wrap_hue(h):
    if not math.isfinite(h):
        h = 0.0
    if -0.5 < h < 0.5:
        h = 0.0
    if h < 0:
        h += 360
    elif h >= 360:
        h -= 360
    if not 0 <= h < 360:
        h = math.fmod(h, 360)
        if h < 0:
            h += 360
        if h >= 360:
            h = 0.0
    return h


def clamp_pct(v):
    if not math.isfinite(v):
        return 0.0
    return 0.0 if v < 0 else 100.0 if v > 100 else v


def position(rgb, f, chosen=False):
    """Adjusted HSB, adjusted RGB and the stored adjustment of one position."""
    base = rgb_to_hsb(*rgb)
    a = (wrap_hue(base[0] + f[0]), clamp_pct(base[1] + f[1]), clamp_pct(base[2] + f[2]))
    stored = [a[0] - base[0], a[1] - base[1], a[2] - base[2]]
    if chosen:
        if stored[0] < -50:
            stored[0] += 360
        if stored[0] > 50:
            stored[0] -= 360
    return base, a, hsb_to_rgb(*a), tuple(stored)


def show(name, rgb, f, chosen=False):
    base, a, out, stored = position(rgb, f, chosen)
    print(f"{name}: base {base!r}\n  adjusted {a!r}\n  rgb {out!r}\n  stored {stored!r}")
    if chosen:
        print(f"  sliders {rha(stored[0])} {rha(2 * a[1])} {rha(2 * a[2])}  labels {[rha(x) for x in stored]}")


BLACK = (0.0, 0.0, 0.0)
show("hue 0.2 - 0.4", (255, 0.85, 0), (-0.4, 0, 0))
show("hue 359.8 + 0.5", (255, 0, 0.85), (0.5, 0, 0))
show("S 80 + 30", (255, 51, 51), (0, 30, 0))
show("B 10 - 30", (25.5, 0, 0), (0, 0, -30))
show("empty (20, 150, -5)", BLACK, (20, 150, -5))
show("shift 725", BLACK, (725, 0, 0))
show("shift -1000", BLACK, (-1000, 0, 0))
show("not finite", (255, 0, 42.5), (math.nan, math.inf, -math.inf))
show("hue 350 + 20, chosen", (255, 0, 42.5), (20, 0, 0), True)
show("hue 350 + 20, not chosen", (255, 0, 42.5), (20, 0, 0))
show("dH -60, chosen", (255, 0, 0), (-60, 0, 0), True)
show("hue 0.3 + 0, chosen", (255, 1.275, 0), (0, 0, 0), True)
show("hue 200", (0, 170, 255), (0, 0, 0))
show("hue 359.6", BLACK, (359.6, 100, 100))

# Slider releases: dS = v / 2 - base S, dB = v / 2 - base B.
s40 = rgb_to_hsb(255, 153, 153)
print("S 40 base", s40, "dS at 200:", 200 / 2.0 - s40[1])
show("S 40, slider 200", (255, 153, 153), (0, 200 / 2.0 - s40[1], 0), True)
print("S 40 base, dS at 81:", 81 / 2.0 - s40[1])
show("S 40, slider 81", (255, 153, 153), (0, 81 / 2.0 - s40[1], 0), True)
print("B 100 base", s40, "dB at 150:", 150 / 2.0 - s40[2])
show("B 100, slider 150", (255, 153, 153), (0, 0, 150 / 2.0 - s40[2]), True)

# A half-unit red: the set colour (254.5, 0.4, 128) through HSB and back.
show("254.5 red", (254.5, 0.4, 128), (0, 0, 0))
base, a, out, stored = position((254.5, 0.4, 128), (0, 0, 0))
print("  rounded", [rha(x) for x in out], "web #%02X%02X%02X" % tuple(rha(x) for x in out))

# Hue differences: truncated toward zero, signed, unwrapped.
for l, r in [(350, 10), (10, 350), (10.9, 30.2), (30.5, 10.9), (123.4, 123.4), (0, 200)]:
    d = wrap_hue(r) - wrap_hue(l)
    print(f"diff {r} - {l} = {d!r} -> '{int(d):4d}'" if int(d) < 0 else f"diff {r} - {l} = {d!r} -> '{int(d): 4d}'")
