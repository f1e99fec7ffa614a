#!/usr/bin/env python3
"""Writes the expected reports of report_writer_test.cpp: every line typed out, code page 932, CR LF."""

from pathlib import Path

SEPARATOR = "-" * 78

HEADER = [
    "色セットの作成者 : 山田 花子 ｶﾗｰ",
    "色セットの名称など : 春の庭",
    SEPARATOR,
]

PAGE_1 = [
    "配色のページ :   1",
    "配色の作成者 : 佐藤 一郎",
    "配色の名称など : 若葉の季節、表参道",
]

PAGE_2 = [
    "配色のページ :   2",
    "配色の作成者 : ソフト部",
    "配色の名称など : ",
]

COLOURS = {
    "HSB": [
        "S2L : HSB(220,  40,  93), S2R : HSB( 30, 100, 100)",
        "S3L : HSB(120,  61,  10), S3C : HSB(  0,   0,  50), S3R : HSB(360,   5, 100)",
        "S2L : HSB(  0,   0,   0), S2R : HSB(340,  83,  79)",
        "S3L : HSB(220,  75, 100), S3C : HSB( 75,  80,  46), S3R : HSB(  0,   0,   0)",
    ],
    "RGB": [
        "S2L : RGB(142, 174, 236), S2R : RGB(255, 128,   0)",
        "S3L : RGB( 10,  24,  10), S3C : RGB(128, 128, 128), S3R : RGB(254, 243, 243)",
        "S2L : RGB(  0,   0,   0), S2R : RGB(201,  34,  90)",
        "S3L : RGB( 64, 128, 255), S3C : RGB( 92, 116,  23), S3R : RGB(  0,   0,   0)",
    ],
    "Web": [
        "S2L : Web( #8EAEEC ), S2R : Web( #FF8000 )",
        "S3L : Web( #0A180A ), S3C : Web( #808080 ), S3R : Web( #FEF3F3 )",
        "S2L : Web( #000000 ), S2R : Web( #C9225A )",
        "S3L : Web( #4080FF ), S3C : Web( #5C7417 ), S3R : Web( #000000 )",
    ],
}

for notation, lines in COLOURS.items():
    report = HEADER + PAGE_1 + lines[0:2] + [SEPARATOR] + PAGE_2 + lines[2:4] + [SEPARATOR]
    data = "".join(line + "\r\n" for line in report).encode("cp932")
    Path(__file__).with_name(f"report_{notation.lower()}.txt").write_bytes(data)
