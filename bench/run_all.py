#!/usr/bin/env python3
"""Chromavo's speed and memory beside their references, in one table.

Process figures are CPU time (user + system) from hyperfine, or peak memory from GNU time; in-process figures
come from the Google Benchmark programs. Each figure is taken in rounds that alternate ours and the
reference, so that a load on the machine falls on both; the ratio shown is the median of the rounds' ratios,
with their least and greatest.

    bench/run_all.py BUILD_FOLDER        (bench/run_all.sh builds it first)
"""
import json
import os
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import time
import zlib

ROUNDS = int(os.environ.get("CHROMAVO_BENCH_ROUNDS", "7"))
RUNS = int(os.environ.get("CHROMAVO_BENCH_RUNS", "5"))


def hundred_page_set(path):
    """A full colour set of 100 pages, every text 127 kanji, written as the program writes it."""
    lines = ["cst"] + ["%11.7f, %11.7f, %11.7f" % (20 * i, 255 - 20 * i, 100) for i in range(10)]
    lines += ["Name : " + "作" * 127, "For  : " + "題" * 127]
    for p in range(100):
        lines += ["Match : " + "者" * 123, " " + "名" * 127,
                  " %2d, %2d, %2d, %2d, %2d" % tuple((p + s) % 10 + 1 for s in range(5))]
        lines += [" (% 12.7f, % 12.7f, % 12.7f)" % (s * 3, -s, s) for s in range(5)]
    with open(path, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp932"))


def png_to_ppm(png, ppm):
    """The 8-bit RGB or RGBA picture of a PNG file as a binary PPM, for cjpeg."""
    data = open(png, "rb").read()
    pos, idat, width, height, kind = 8, b"", 0, 0, 0
    while pos < len(data):
        length, tag = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if tag == b"IHDR":
            width, height, depth, kind = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and kind in (2, 6), "8-bit RGB or RGBA only"
        elif tag == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    bpp = 3 if kind == 2 else 4
    stride = width * bpp
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind_of_filter, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - bpp] if i >= bpp else 0
            up = previous[i]
            up_left = previous[i - bpp] if i >= bpp else 0
            if kind_of_filter == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind_of_filter == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind_of_filter == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind_of_filter == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else up_left)) & 0xFF
        rows.append(bytes(line))
        previous = line
    with open(ppm, "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (width, height))
        for line in rows:
            f.write(line if bpp == 3 else b"".join(line[i:i + 3] for i in range(0, stride, 4)))


def cpu_times(commands, env):
    """One round of hyperfine over the commands: each one's mean CPU time in seconds."""
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        subprocess.run(["hyperfine", "-N", "--warmup", "1", "--runs", str(RUNS), "--export-json", out.name,
                        *commands], env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        results = json.load(open(out.name))["results"]
    return [r["user"] + r["system"] for r in results]


def peak_kib(command, env):
    result = subprocess.run(["/usr/bin/time", "-f", "%M", *command], env=env, capture_output=True, text=True)
    return int(result.stderr.strip().splitlines()[-1])


def google_benchmark(program, names, env):
    """The CPU time in ms of each named benchmark, once per repetition."""
    out = subprocess.run([program, "--benchmark_filter=^(%s)$" % "|".join(names),
                          "--benchmark_repetitions=%d" % ROUNDS, "--benchmark_format=json"],
                         env=env, capture_output=True, text=True, check=True).stdout
    times = {n: [] for n in names}
    for b in json.loads(out)["benchmarks"]:
        if b.get("run_type") == "iteration" and b["run_name"] in times:
            scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
            times[b["run_name"]].append(b["cpu_time"] * scale)
    return [times[n] for n in names]


def wall_to_window(command, window_class, env):
    """Seconds from starting the command to its window being on screen; the process is ended then."""
    start = time.perf_counter()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while True:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", window_class], env=env,
                                   capture_output=True).stdout.strip()
            if found:
                return time.perf_counter() - start
            if process.poll() is not None:
                raise RuntimeError(" ".join(command) + " ended without a window")
            time.sleep(0.002)
    finally:
        process.kill()
        process.wait()


def wall_to_exit(command, env):
    start = time.perf_counter()
    subprocess.run(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    return time.perf_counter() - start


class Table:
    def __init__(self):
        self.rows = []

    def add(self, row_id, what, ours, reference, ratios, goal, unit="ms"):
        ratios = sorted(ratios)
        median = statistics.median(ratios)
        self.rows.append((row_id, what, "%.2f %s" % (statistics.median(ours), unit),
                          "%.2f %s" % (statistics.median(reference), unit),
                          "%.2f (%.2f–%.2f)" % (median, ratios[0], ratios[-1]), "≤ %.2f" % goal,
                          "met" if median <= goal else "MISSED"))
        print("  %s done" % row_id, file=sys.stderr)

    def print(self):
        head = ("id", "what", "ours", "reference", "ratio (min–max)", "goal", "")
        widths = [max(len(str(r[i])) for r in self.rows + [head]) for i in range(len(head))]
        for row in [head] + self.rows:
            print("  ".join(str(c).ljust(w) for c, w in zip(row, widths)).rstrip())


def main(build):
    for tool in ("hyperfine", "cjpeg", "iconv", "Xvfb", "xdotool", "gpick"):
        if not shutil.which(tool):
            sys.exit("missing %s: apt-get install hyperfine libjpeg-turbo-progs xvfb xdotool gpick time" % tool)
    work = tempfile.mkdtemp(prefix="chromavo-bench-")
    xvfb = None
    try:
        program = os.path.join(build, "app")
        cli = os.path.join(program, "chromavo-cli")
        set_file = os.path.join(work, "set.txt")
        hundred_page_set(set_file)
        # The start-up probe beside a settings file that names the 100-page set.
        for name in ("startup_probe", "minimal_dialog"):
            shutil.copy(os.path.join(build, "bench", "app", name), work)
        with open(os.path.join(work, "ZR.ini"), "wb") as f:
            f.write(b"%s\r\nPage : 40\r\n0\r\n" % set_file.encode())
        home = os.path.join(work, "home")
        os.makedirs(home)
        base = dict(os.environ, HOME=home)
        base.pop("DBUS_SESSION_BUS_ADDRESS", None)
        offscreen = dict(base, QT_QPA_PLATFORM="offscreen")
        xvfb = subprocess.Popen(["Xvfb", ":97", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1)
        onx = dict(base, DISPLAY=":97", QT_QPA_PLATFORM="xcb")
        probe, minimal = os.path.join(work, "startup_probe"), os.path.join(work, "minimal_dialog")
        table = Table()

        for platform, env in (("offscreen", offscreen), ("Xvfb", onx)):
            pairs = [cpu_times([probe, minimal], env) for _ in range(ROUNDS)]
            table.add("P2", "start-up to the main window's first paint, 100-page set, " + platform + " (CPU)",
                      [a * 1e3 for a, _ in pairs], [b * 1e3 for _, b in pairs], [a / b for a, b in pairs], 1.2)
        ours, gpick = [], []
        for _ in range(ROUNDS):
            ours.append(wall_to_exit([probe], onx))
            gpick.append(wall_to_window(["gpick"], "gpick", onx))
        table.add("P2", "start-up to the first paint on Xvfb beside gpick to its window (wall)",
                  [t * 1e3 for t in ours], [t * 1e3 for t in gpick], [a / b for a, b in zip(ours, gpick)], 0.5)
        pairs = [(peak_kib([probe], onx), peak_kib([minimal], onx)) for _ in range(ROUNDS)]
        table.add("P6", "peak memory with the main window shown, Xvfb", [a / 1024 for a, _ in pairs],
                  [b / 1024 for _, b in pairs], [a / b for a, b in pairs], 1.15, "MiB")

        checker_bench = os.path.join(build, "bench", "windows", "checker_bench")
        opening, repaint, picture = google_benchmark(
            checker_bench, ["BM_OpenCheckerOnHundredPages", "BM_BareRepaint", "BM_PagePicture"], offscreen)
        table.add("P3", "opening the checker on 100 pages beside a bare repaint", opening, repaint,
                  [a / b for a, b in zip(opening, repaint)], 1.6)

        page_png, page_ppm = os.path.join(work, "page.png"), os.path.join(work, "page.ppm")
        subprocess.run([cli, "render", set_file, "--page", "40", "-o", page_png], env=base, check=True)
        png_to_ppm(page_png, page_ppm)
        cjpeg = ["cjpeg -quality 95 -sample 1x1 -outfile %s %s" % (os.path.join(work, "c.jpg"), page_ppm)]
        cjpeg_times = [cpu_times(cjpeg, base)[0] * 1e3 for _ in range(ROUNDS)]
        table.add("P4", "one page picture: render + JPEG + write, beside cjpeg (whole process)", picture,
                  cjpeg_times, [a / b for a, b in zip(picture, cjpeg_times)], 1.2)

        document_bench = os.path.join(build, "bench", "document", "document_bench")
        read, stdio = google_benchmark(document_bench, ["BM_ReadFile", "BM_StdioReadFile"], base)
        table.add("P5", "reading a 100-page set beside raw stdio", read, stdio, [a / b for a, b in zip(read, stdio)],
                  1.5)

        iconv = "iconv -f CP932 -t UTF-8 " + set_file
        for name, command in (("check", "%s check %s" % (cli, set_file)),
                              ("report", "%s report %s -o -" % (cli, set_file))):
            pairs = [cpu_times([command, iconv], base) for _ in range(ROUNDS)]
            table.add("C1", "chromavo-cli %s of a 100-page set beside iconv (whole process)" % name,
                      [a * 1e3 for a, _ in pairs], [b * 1e3 for _, b in pairs], [a / b for a, b in pairs], 2.0)

        check = "%s check %s" % (cli, set_file)
        pairs = [cpu_times(["%s audit %s" % (cli, set_file), check], base) for _ in range(ROUNDS)]
        table.add("L1", "chromavo-cli audit of a 100-page set beside check of it (whole process)",
                  [a * 1e3 for a, _ in pairs], [b * 1e3 for _, b in pairs], [a / b for a, b in pairs], 1.5)

        pictures = os.path.join(work, "pictures")
        render = "%s render %s --pages all -o %s" % (cli, set_file, pictures)
        pairs = [cpu_times([render] + cjpeg, base) for _ in range(max(3, ROUNDS // 2))]
        table.add("C2", "pictures of all 100 pages in one process, per page, beside cjpeg of one page",
                  [a * 1e3 / 100 for a, _ in pairs], [b * 1e3 for _, b in pairs],
                  [a / 100 / b for a, b in pairs], 2.0)
        table.print()
    finally:
        if xvfb:
            xvfb.terminate()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "build-bench")
