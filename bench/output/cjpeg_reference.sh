#!/usr/bin/env bash
# Times cjpeg on the benchmark's picture with the settings of EncodeJpeg (quality 95, no chroma subsampling),
# for comparison with output_bench. Each run is a whole process: start-up and reading the PPM are included.
#   bash bench/output/cjpeg_reference.sh BUILD_DIR [RUNS]
set -euo pipefail

build=${1:?usage: cjpeg_reference.sh BUILD_DIR [RUNS]}
runs=${2:-200}
writer="$build/bench/output/output_bench_ppm"
command -v cjpeg >/dev/null || { echo "cjpeg is missing: apt-get install -y libjpeg-turbo-progs" >&2; exit 1; }
[[ -x $writer ]] || { echo "build output_bench_ppm first: $writer" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$writer" "$work/checker.ppm"

cjpeg -quality 95 -sample 1x1 -outfile "$work/checker.jpg" "$work/checker.ppm"
echo "picture: 649 x 744, JPEG $(stat -c %s "$work/checker.jpg") bytes"

for _ in 1 2 3 4 5; do
  cjpeg -quality 95 -sample 1x1 -outfile /dev/null "$work/checker.ppm"
done
# Wall clock and processor time (user + system) of the children, per run.
measure() {
  local label=$1
  shift
  local TIMEFORMAT="%R %U %S"
  local times
  times=$({ time (for ((i = 0; i < runs; ++i)); do "$@"; done) ; } 2>&1)
  awk -v t="$times" -v n="$runs" -v label="$label" 'BEGIN {
    split(t, f, " "); printf "%s: %d runs, %.3f ms wall, %.3f ms cpu a run\n", label, n, f[1] * 1000 / n, (f[2] + f[3]) * 1000 / n }'
}

measure cjpeg cjpeg -quality 95 -sample 1x1 -outfile /dev/null "$work/checker.ppm"
# What a process costs without any encoding, to subtract.
measure "empty process" /bin/true
