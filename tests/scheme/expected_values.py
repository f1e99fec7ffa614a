#!/usr/bin/env python3
"""A separate model of the page computation, written from the formulas alone; it prints the exact doubles
and texts that scheme_tests expects. Python floats are IEEE doubles, so the order of operations below gives
the same bits as the program."""

import math


def rgb_to_hsb(r, g, b):
    if g <= r and b <= r:
        mx, base, diff = r, 0, g - b
    elif r <= g and b <= g:
        mx, base, diff = g, 120, b - r
    else:
        mx, base, diff = b, 240, r - g
    mn = min(r, g, b)
    delta = mx - mn
    if mx == 0:
        return (0.0, 0.0, 0.0)
    s = delta / mx
    h = 0.0
    if not delta < 0.005:
        h = (60 * diff) / delta + base
        if h < 0:
            h += 360
        if h >= 360:
            h -= 360
    return (h, s * 100, mx * 0.39215686274509803)


def clamp255(v):
    return 0 if v < 0 else 255 if v > 255 else v


def hsb_to_rgb(h, s_, b_):
    s = s_ / 100
    v = (b_ * 255) / 100
    if s == 0:
        return (v, v, v)
    hf = h / 60
    fl = math.floor(hf)
    p = clamp255((1 - s) * v)
    q = clamp255((1 - (hf - fl) * s) * v)
    t = clamp255((1 - ((1 - hf) + fl) * s) * v)
    i = int(fl) % 6
    return [(v, t, p), (q, v, p), (p, v, t), (p, q, v), (t, p, v), (v, p, q)][i]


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


def rha(v):
    """Nearest integer, halves away from zero."""
    return int(math.floor(abs(v) + 0.5)) * (1 if v >= 0 else -1)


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
