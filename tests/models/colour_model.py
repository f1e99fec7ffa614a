#!/usr/bin/env python3
"""Chromavo's colour formulas written out again in Python, apart from the program, in the program's order of
operations: Python floats are IEEE doubles, so the results are the same bits. The test models and the
sample's generator take their formulas from here.
"""
import math

WHITE = (95.045, 100.0, 108.892)


def round_half_away(v):
    a = abs(v)
    n = math.floor(a)
    if a - n >= 0.5:
        n += 1
    return int(-n if v < 0 else n)


def clamp(v):
    return 0.0 if v < 0 else 255.0 if v > 255 else v


def rgb_to_hsb(r, g, b):
    if g <= r and b <= r:
        mx, base, diff = r, 0, g - b
    elif r <= g and b <= g:
        mx, base, diff = g, 120, b - r
    else:
        mx, base, diff = b, 240, r - g
    delta = mx - min(r, g, b)
    if mx == 0:
        return (0.0, 0.0, 0.0)
    s = delta / mx
    if delta < 0.005:
        h = 0.0
    else:
        h = (60 * diff) / delta + base
        if h < 0:
            h = h + 360
        if h >= 360:
            h = h - 360
    return (h, s * 100, mx * 0.39215686274509803)


def hsb_to_rgb(h, s, b):
    s = s / 100
    v = (b * 255) / 100
    if s == 0:
        return (v, v, v)
    hf = h / 60
    fl = math.floor(hf)
    i = int(fl)
    p = clamp((1 - s) * v)
    q = clamp((1 - (hf - fl) * s) * v)
    t = clamp((1 - ((1 - hf) + fl) * s) * v)
    return [(v, t, p), (q, v, p), (p, v, t), (p, q, v), (t, p, v), (v, p, q), (v, t, p)][i]


def rgb_to_yuv(r, g, b):
    y = (0.299 * r + 0.587 * g) + 0.114 * b
    u = ((-0.1687 * r - 0.3312 * g) + 0.5 * b) + 128
    v = ((0.5 * r - 0.4187 * g) - 0.0813 * b) + 128
    return (clamp(y), clamp(u), clamp(v))


def yuv_to_rgb(y, u, v):
    r = (1.402 * v + y) - 179.45
    g = ((y - 0.344 * u) - 0.714 * v) + 135.46
    b = (1.772 * u + y) - 226.82
    return (clamp(r), clamp(g), clamp(b))


def rgb_to_lab(r, g, b):
    r, g, b = (math.pow(c / 255, 2.2) for c in (r, g, b))
    x = (0.41239 * r + 0.357584 * g + 0.180481 * b) * 100
    y = (0.212639 * r + 0.715169 * g + 0.072192 * b) * 100
    z = (0.019331 * r + 0.119195 * g + 0.950532 * b) * 100
    x, y, z = x / WHITE[0], y / WHITE[1], z / WHITE[2]

    def f(t):
        return 7.787 * t + 0.13793103448275862 if t < 0.008856 else math.pow(t, 0.3333333333333333)

    fx, fy, fz = f(x), f(y), f(z)
    lightness = min(max(116 * fy - 16, 0.0), 100.0)
    return (lightness, (fx - fy) * 500, (fy - fz) * 200)


def lab_to_rgb(lightness, a, b):
    yr = math.pow((lightness + 16) / 116, 3) if lightness > 7.9996247999999985 else lightness / 903.3
    fy = (lightness + 16) / 116 if yr > 0.008856 else (903.3 * yr + 16) / 116
    fx = a / 500 + fy
    xr = math.pow(fx, 3) if math.pow(fx, 3) > 0.008856 else (116 * fx - 16) / 903.3
    fz = fy - b / 200
    zr = math.pow(fz, 3) if math.pow(fz, 3) > 0.008856 else (116 * fz - 16) / 903.3
    x, y, z = xr * WHITE[0] / 100, yr * WHITE[1] / 100, zr * WHITE[2] / 100
    lin = ((3.240966 * x - 1.537379 * y) - 0.498612 * z,
           (-0.969242 * x + 1.875965 * y) + 0.041556 * z,
           (0.05563 * x - 0.203977 * y) + 1.056972 * z)
    return tuple(clamp(math.pow(c, 0.45454545454545453) * 255 if c > 0 else 0.0) for c in lin)


def complements(rgb):
    h, s, b = rgb_to_hsb(*rgb)
    h = h + 180
    if h >= 360:
        h = h - 360
    return hsb_to_rgb(h, s, b), hsb_to_rgb(h, s, b / 2)


def web_code(rgb):
    return "#" + "".join("%02X" % round_half_away(c) for c in rgb)
