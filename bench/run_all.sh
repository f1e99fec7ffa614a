#!/usr/bin/env bash
# Builds the benchmark programs (Release, in build-bench/) and prints one table of Chromavo's speed and memory
# beside their references: id, what, ours, reference, ratio (median of interleaved rounds, with min–max), goal.
# Needs hyperfine, cjpeg (libjpeg-turbo-progs), Xvfb, xdotool, gpick and GNU time.
#   bench/run_all.sh            CHROMAVO_BENCH_ROUNDS=7 and CHROMAVO_BENCH_RUNS=5 by default
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${CHROMAVO_BENCH_BUILD:-$top/build-bench}"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCHROMAVO_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target chromavo chromavo-cli chromavo-render startup_probe minimal_dialog checker_bench \
  document_bench >/dev/null
exec python3 "$top/bench/run_all.py" "$build"
