#!/usr/bin/env python3
"""The operating instructions as a reader gets them: pdftotext of the built Chromavo.pdf must give back every
chapter heading in order and the texts of the colour-vision chapter, in Japanese.

    check_help_pdf.py Chromavo.pdf
"""
import subprocess
import sys

HEADINGS = [
    "1. Chromavo について",
    "5. 配色の確認",
    "7. 画面保存とスライドショー",
    "8. 色覚シミュレーションと見やすさ",
    "9. サンプルの色セット color-サンプル.txt",
    "10. 設定ファイル ZR.ini",
    "11. コマンドラインツール chromavo-cli",
]

PHRASES = [
    "Shift+F10",
    "P型（1型）",
    "D型（2型）",
    "T型（3型）",
    "0.1 から 1.0 まで",
    "コントラスト不足",
    "3:1 未満",
    "見分けにくい",
    "ΔE00 が 10 未満",
    "chromavo-cli audit FILE",
    "chromavo-cli compare COLOUR COLOUR",
    "画面から色を取得(P)...",
    "この環境では画面から色を取得できません。",
    "OKLab と OKLCH",
    "配色ブックをPDFで保存...",
    "元に戻す・やり直し",
    "Ctrl+Y、Ctrl+Shift+Z",
    "最新の200の操作",
    "chromavo-cli book FILE -o OUT.pdf",
]


def main(pdf):
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], check=True, capture_output=True).stdout.decode()
    flat = " ".join(text.split())
    missing = [p for p in PHRASES if p not in flat]
    at, out_of_order = -1, []
    for heading in HEADINGS:
        found = flat.find(heading, at + 1)
        if found < 0:
            out_of_order.append(heading)
        else:
            at = found
    for problem, items in (("missing", missing), ("missing or out of order", out_of_order)):
        for item in items:
            print("%s: %s" % (problem, item))
    return 1 if missing or out_of_order else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
