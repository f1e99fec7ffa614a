#!/usr/bin/env bash
# chromavo-cli's core commands load no Qt library: the dynamic loader's own list of the files it opens for
# `check` of the sample colour set must name no libQt6.
#   check_no_qt.sh CHROMAVO_CLI SAMPLE
set -euo pipefail
opened="$(LD_DEBUG=files "$1" check "$2" 2>&1 >/dev/null | grep -o 'file=[^ ]*' | sort -u)"
[ -n "$opened" ] || { echo "no-qt: the loader listed no files"; exit 1; }
if grep -q 'libQt6' <<<"$opened"; then
  grep 'libQt6' <<<"$opened"
  echo "no-qt: chromavo-cli check loads Qt"
  exit 1
fi
echo "no-qt: chromavo-cli check loads $(wc -l <<<"$opened") libraries, none of Qt"
