#!/usr/bin/env bash
# Builds the fuzz harnesses with clang and runs each for the given number of seconds, two at a time, then
# prints libFuzzer's final figures. The working corpora, logs and any crashing inputs stay in the work folder
# (not the repository), so a later run continues from the corpora grown so far.
#
#   fuzz/run_all.sh SECONDS [HARNESS ...]
#   CHROMAVO_FUZZ_WORK=/tmp/chromavo-fuzz   work folder
#   CHROMAVO_FUZZ_BUILD=<repo>/build-fuzz   build folder
#   CHROMAVO_FUZZ_JOBS=2                     fuzzers at once
set -u

seconds=${1:?usage: fuzz/run_all.sh SECONDS [HARNESS ...]}
shift
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${CHROMAVO_FUZZ_BUILD:-$repo/build-fuzz}
work=${CHROMAVO_FUZZ_WORK:-/tmp/chromavo-fuzz}
harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
  harnesses=(color_set_reader settings_reader web_code page_field cp932 palette_import page_computation ase_import
    cli_arguments settings_path slider_releases)
fi

cmake -S "$repo/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_C_COMPILER=clang-14 \
  >/dev/null || exit 1
cmake --build "$build" || exit 1

dictionary() {
  case $1 in
    color_set_reader | page_computation) echo "$repo/fuzz/dict/color_set.dict" ;;
    *) [ -f "$repo/fuzz/dict/$1.dict" ] && echo "$repo/fuzz/dict/$1.dict" ;;
  esac
}

run() {
  local name=$1 dir=$work/$1
  mkdir -p "$dir/corpus"
  local options=(-max_total_time="$seconds" -timeout=10 -print_final_stats=1 -artifact_prefix="$dir/")
  local dict
  dict=$(dictionary "$name")
  [ -n "$dict" ] && options+=(-dict="$dict")
  echo "start $name for ${seconds}s: $dir/log"
  "$build/fuzz_$name" "${options[@]}" "$dir/corpus" "$repo/fuzz/corpus/$name" >"$dir/log" 2>&1
}

# At most two fuzzers at once unless told otherwise: the machine is shared.
jobs=${CHROMAVO_FUZZ_JOBS:-2}
mkdir -p "$work"
touch "$work/.started"
running=0
for name in "${harnesses[@]}"; do
  if [ $running -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
  run "$name" &
  running=$((running + 1))
done
wait

status=0
echo
for name in "${harnesses[@]}"; do
  dir=$work/$name
  last=$(grep -aE '^#[0-9]+' "$dir/log" | tail -n 1)
  units=$(grep -a 'stat::number_of_executed_units' "$dir/log" | awk '{print $2}')
  crashes=$(find "$dir" -maxdepth 1 -type f -newer "$work/.started" \( -name 'crash-*' -o -name 'leak-*' \
    -o -name 'timeout-*' -o -name 'oom-*' -o -name 'slow-unit-*' \) | sort)
  echo "== $name: ${units:-?} executions"
  echo "   $last"
  if [ -n "$crashes" ]; then
    status=1
    echo "   FINDINGS (copy into fuzz/regressions/$name/):"
    echo "$crashes" | sed 's/^/     /'
    grep -a -m 3 -E 'invariant broken|ERROR: |runtime error' "$dir/log" | sed 's/^/     /'
  fi
done
exit $status
