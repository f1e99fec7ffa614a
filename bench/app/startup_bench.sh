#!/usr/bin/env bash
# Start-up to the main window shown, with the settings naming a 100-page colour set, beside a minimal Qt
# program that shows one empty dialog and quits; both offscreen, whole-process times and peak memory.
# Usage: bench/app/startup_bench.sh BUILD_DIR [RUNS]
set -euo pipefail
build="${1:?build folder}"
runs="${2:-30}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen HOME="$work/home"
mkdir -p "$HOME"

cp "$build/bench/app/startup_probe" "$build/bench/app/minimal_dialog" "$work/"
python3 - "$work/set.txt" <<'PY'
import sys
lines = ["cst"] + ["%11.7f, %11.7f, %11.7f" % (20 * i, 255 - 20 * i, 100) for i in range(10)]
lines += ["Name : " + "作" * 127, "For  : " + "題" * 127]
for p in range(100):
    lines += ["Match : " + "者" * 123, " " + "名" * 127,
              " %2d, %2d, %2d, %2d, %2d" % tuple((p + s) % 10 + 1 for s in range(5))]
    lines += [" (% 12.7f, % 12.7f, % 12.7f)" % (s * 3, -s, s) for s in range(5)]
open(sys.argv[1], "wb").write(("\r\n".join(lines) + "\r\n").encode("cp932"))
PY
printf '%s\r\nPage : 40\r\n0\r\n' "$work/set.txt" > "$work/ZR.ini"

time_runs() {
  local start end
  start=$(date +%s%N)
  for _ in $(seq "$runs"); do "$@" >/dev/null 2>&1; done
  end=$(date +%s%N)
  echo $(( (end - start) / runs / 1000 ))
}
peak_kib() { /usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -n 1; }

"$work/startup_probe" >/dev/null 2>&1 || { echo "the probe did not load the 100-page set" >&2; exit 1; }
"$work/minimal_dialog" >/dev/null 2>&1
probe_us=$(time_runs "$work/startup_probe")
minimal_us=$(time_runs "$work/minimal_dialog")
echo "start-up to the main window shown (100-page set): ${probe_us} us per run"
echo "minimal Qt dialog shown and closed:                ${minimal_us} us per run"
awk -v a="$probe_us" -v b="$minimal_us" 'BEGIN { printf "ratio: %.2f\n", a / b }'
if [ -x /usr/bin/time ]; then
  echo "peak memory: chromavo $(peak_kib "$work/startup_probe") KiB, minimal $(peak_kib "$work/minimal_dialog") KiB"
fi
