#!/usr/bin/env python3
"""Draws Chromavo's icon at every size the desktop needs and writes chromavo-<size>.png beside this script.

The picture: a ring of twelve hue segments around a disc that is split diagonally into the program's start
colour and its complement. Only the standard library is used; edges are smoothed by supersampling.
"""

import colorsys
import math
import os
import struct
import zlib

SIZES = (16, 32, 48, 64, 128, 256)
SUPERSAMPLE = 8

MAIN_COLOUR = (142, 174, 236)
COMPLEMENT = (236, 204, 142)
OUTLINE = (58, 58, 66)


def ring_colour(angle):
    """Colour of the hue ring at an angle in degrees (0 at the top, clockwise), in twelve flat segments."""
    segment = int((angle % 360.0) // 30.0)
    r, g, b = colorsys.hsv_to_rgb(segment / 12.0, 0.72, 0.95)
    return (round(r * 255), round(g * 255), round(b * 255))


def sample(x, y, size):
    """Colour and coverage (r, g, b, a) of one point; x and y in pixels of an icon of the given size."""
    c = size / 2.0
    dx, dy = x - c, y - c
    d = math.hypot(dx, dy) / c  # 0 at the centre, 1 at the edge

    # Thicker strokes at small sizes keep the shapes readable.
    small = size <= 32
    outer = 0.98
    ring_inner = 0.56 if small else 0.60
    disc = 0.46 if small else 0.50
    outline = (1.6 if small else 1.0) / c * max(1.0, size / 48.0)

    if d > outer:
        return (0, 0, 0, 0)
    if d > outer - outline:
        return OUTLINE + (255,)
    if d > ring_inner:
        angle = math.degrees(math.atan2(dx, -dy))
        # Thin gaps between segments, only where there is room for them.
        if size >= 48:
            within = (angle % 30.0)
            gap = 1.2 * 48.0 / size + 0.6
            if within < gap / 2 or within > 30.0 - gap / 2:
                return OUTLINE + (255,)
        return ring_colour(angle) + (255,)
    if d > disc:
        return OUTLINE + (255,)
    # The centre disc: main colour upper left, complement lower right, a dark line between them.
    t = (dx + dy) / c
    split = (0.09 if small else 0.05)
    if abs(t) < split / 2:
        return OUTLINE + (255,)
    return (MAIN_COLOUR if t < 0 else COMPLEMENT) + (255,)


def render(size):
    """Returns rows of RGBA bytes, averaged over SUPERSAMPLE x SUPERSAMPLE points per pixel."""
    n = SUPERSAMPLE
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(n):
                for sx in range(n):
                    r, g, b, a = sample(px + (sx + 0.5) / n, py + (sy + 0.5) / n, size)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            alpha = acc[3] / (n * n)
            if acc[3] > 0:
                row += bytes((round(acc[0] / acc[3]), round(acc[1] / acc[3]), round(acc[2] / acc[3]),
                              round(alpha)))
            else:
                row += b"\0\0\0\0"
        rows.append(bytes(row))
    return rows


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png(path, size, rows):
    raw = b"".join(b"\0" + row for row in rows)  # filter type 0 on every row
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    data = (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) + png_chunk(b"IDAT", zlib.compress(raw, 9)) +
            png_chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(data)


def main():
    folder = os.path.dirname(os.path.abspath(__file__))
    for size in SIZES:
        path = os.path.join(folder, "chromavo-%d.png" % size)
        write_png(path, size, render(size))
        print(path)


if __name__ == "__main__":
    main()
