#!/usr/bin/env bash
# Times whole chromavo-cli processes: the report of a 100-page colour set, the same from its last page (the
# fixed cost of starting the checker), a render of one page as PNG and JPEG, and convert (no window at all).
# Uses hyperfine when it is installed, else a loop over `date +%s%N`.
#   usage: time_cli.sh PATH/TO/chromavo-cli [RUNS]
set -euo pipefail

cli="${1:?usage: $0 PATH/TO/chromavo-cli [RUNS]}"
runs="${2:-20}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A colour set of 100 pages, every position filled and adjusted, written as the program writes it (CR LF).
set_file="$work/hundred_pages.txt"
{
  printf 'cst\r\n'
  for i in $(seq 0 9); do
    printf '%11.7f, %11.7f, %11.7f\r\n' $((i * 25)) $((255 - i * 20)) $((i * 13 % 256))
  done
  printf 'Name : bench\r\nFor  : hundred pages\r\n'
  for p in $(seq 1 100); do
    printf 'Match : author %d\r\n title %d\r\n' "$p" "$p"
    printf ' %2d, %2d, %2d, %2d, %2d\r\n' $((p % 10 + 1)) $(((p + 3) % 10 + 1)) $(((p + 5) % 10 + 1)) \
      $(((p + 7) % 10 + 1)) $(((p + 9) % 10 + 1))
    for s in 1 2 3 4 5; do
      printf ' (% 12.7f, % 12.7f, % 12.7f)\r\n' $(((p + s) % 21 - 10)) $((s - 3)) $((3 - s))
    done
  done
} > "$set_file"
pages="$("$cli" check "$set_file" | sed -n 's/^pages: //p')"
echo "colour set: $pages pages"

declare -a names=(
  "report, 100 pages"
  "report, last page only"
  "render, one page, PNG"
  "render, one page, JPEG"
  "convert"
)
declare -a commands=(
  "$cli report $set_file -o $work/report.txt"
  "$cli report $set_file --from-page 100 -o $work/report_last.txt"
  "$cli render $set_file --page 50 -o $work/page.png"
  "$cli render $set_file --page 50 -o $work/page.jpg"
  "$cli convert lab 50 -100 0"
)

if command -v hyperfine >/dev/null 2>&1; then
  args=()
  for i in "${!names[@]}"; do args+=(-n "${names[$i]}" "${commands[$i]}"); done
  hyperfine --warmup 3 --runs "$runs" --style basic "${args[@]}"
  exit 0
fi

for i in "${!names[@]}"; do
  total=0
  best=
  for _ in $(seq 1 "$runs"); do
    start=$(date +%s%N)
    ${commands[$i]} >/dev/null
    elapsed=$(( $(date +%s%N) - start ))
    total=$((total + elapsed))
    if [ -z "$best" ] || [ "$elapsed" -lt "$best" ]; then best=$elapsed; fi
  done
  printf '%-26s mean %7.1f ms   min %7.1f ms   (%d runs)\n' "${names[$i]}" \
    "$(echo "$total / $runs / 1000000" | bc -l)" "$(echo "$best / 1000000" | bc -l)" "$runs"
done
