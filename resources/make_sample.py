#!/usr/bin/env python3
"""Writes the sample colour set color-サンプル.txt beside this script.

Ten colours from spring to autumn and a few pages of two- and three-colour schemes built from them. The file is
code page 932 text with CR LF line ends, in the colour-set format that Chromavo reads and writes. The fine
adjustments are given as slider positions and stored exactly as the scheme checker stores them, so that opening
the checker finds nothing to rewrite.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "models"))
from colour_model import rgb_to_hsb  # noqa: E402

# Set colours 1..10: name, R, G, B.
COLOURS = [
    ("桜色", 250, 219, 224),
    ("菜の花色", 255, 236, 71),
    ("若草色", 195, 216, 37),
    ("若竹色", 104, 190, 141),
    ("空色", 160, 216, 239),
    ("藤色", 187, 188, 222),
    ("山吹色", 248, 181, 0),
    ("柿色", 237, 109, 61),
    ("紅葉色", 190, 60, 45),
    ("朽葉色", 145, 115, 71),
]

SET_AUTHOR = "山田 彩"
SET_TITLE = "春から秋へ　季節の十色"

# Positions in file order.
S2L, S2R, S3L, S3C, S3R = range(5)

# Each page: author, title, colour numbers of S2L, S2R, S3L, S3C, S3R, and fine adjustments by position as
# (hue shift in degrees, saturation slider 0..200, brightness slider 0..200), as the checker's sliders set them.
PAGES = [
    ("山田 彩", "春の野原　桜色と若草色に菜の花色を添えて",
     (1, 3, 1, 2, 4), {}),
    ("佐藤 みどり", "初夏の空　空色と若竹色、藤色をやや明るく",
     (5, 4, 5, 6, 4), {S3C: (0, 24, 184)}),
    ("佐藤 みどり", "藤棚の下で　藤色と菜の花色の補色に近い組み合わせ",
     (6, 2, 6, 1, 5), {}),
    ("鈴木 実", "実りの秋　山吹色と朽葉色、朽葉色を少し深く",
     (7, 10, 8, 7, 10), {S3R: (-4, 110, 100)}),
    ("鈴木 実", "紅葉狩り　紅葉色に若竹色を沈めて合わせる",
     (9, 4, 9, 8, 7), {S2R: (6, 90, 110)}),
    ("山田 彩", "季節の橋渡し　春の桜色から秋の柿色へ",
     (1, 8, 3, 5, 8), {}),
]


def normalise(base, adjust):
    """The adjustment as the checker stores it back: the applied shift after wrapping and clamping."""
    h, s, v = (base[i] + adjust[i] for i in range(3))
    if -0.5 < h < 0.5:
        h = 0.0
    if h < 0:
        h += 360.0
    elif h >= 360.0:
        h -= 360.0
    s = min(max(s, 0.0), 100.0)
    v = min(max(v, 0.0), 100.0)
    return (h - base[0], s - base[1], v - base[2])


def fine_adjust(colour_number, slider):
    """The stored (dH, dS, dB) of a position whose sliders were released at the given positions."""
    r, g, b = (float(c) for c in COLOURS[colour_number - 1][1:])
    base = rgb_to_hsb(r, g, b)
    dh, s_pos, b_pos = slider
    adjust = (float(dh), s_pos / 2.0 - base[1], b_pos / 2.0 - base[2])
    stored = normalise(base, adjust)
    for want, got in zip(adjust, stored):
        assert "%.7f" % want == "%.7f" % got, "adjustment would be rewritten: %r -> %r" % (adjust, stored)
    assert -50 <= stored[0] <= 50
    return adjust


def text(s):
    """Code page 932 bytes of a text; every character must survive the round trip."""
    data = s.encode("cp932")
    assert data.decode("cp932") == s, s
    assert len(data) <= 240, s
    return data


def build():
    lines = [b"cst"]
    for _, r, g, b in COLOURS:
        lines.append(b"%11.7f, %11.7f, %11.7f" % (r, g, b))
    lines.append(b"Name : " + text(SET_AUTHOR))
    lines.append(b"For  : " + text(SET_TITLE))
    for author, title, numbers, adjustments in PAGES:
        lines.append(b"Match : " + text(author))
        lines.append(b" " + text(title))
        lines.append(b" %2d, %2d, %2d, %2d, %2d" % numbers)
        for slot in range(5):
            if slot in adjustments:
                dh, ds, db = fine_adjust(numbers[slot], adjustments[slot])
            else:
                dh, ds, db = 0.0, 0.0, 0.0
            lines.append(b" (% 12.7f, % 12.7f, % 12.7f)" % (dh, ds, db))
    return b"".join(line + b"\r\n" for line in lines)


def main():
    for name, *_ in COLOURS:
        text(name)
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "color-サンプル.txt")
    with open(path, "wb") as f:
        f.write(build())
    print(path)


if __name__ == "__main__":
    main()
