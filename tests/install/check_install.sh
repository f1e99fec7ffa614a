#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a user gets: one program folder with the programs,
# the help document and the sample colour set; the commands in bin; the launcher and the icons.
set -euo pipefail
build="${1:?build folder}"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "install: $*" >&2; exit 1; }
folder="$prefix/lib/chromavo"
for f in chromavo chromavo-cli Chromavo.pdf "color-サンプル.txt"; do
  [ -f "$folder/$f" ] || fail "missing $folder/$f"
done
[ -x "$folder/chromavo" ] || fail "the program cannot be run"
head -c 5 "$folder/Chromavo.pdf" | grep -q '%PDF-' || fail "Chromavo.pdf is no PDF"
head -c 3 "$folder/color-サンプル.txt" | grep -q '^cst' || fail "the sample is no colour set"
for c in chromavo chromavo-cli; do
  [ "$(readlink -f "$prefix/bin/$c")" = "$(readlink -f "$folder/$c")" ] || fail "bin/$c does not lead to the program"
done
launcher="$prefix/share/applications/chromavo.desktop"
grep -qx "Exec=$prefix/lib/chromavo/chromavo" "$launcher" || fail "the launcher does not start the installed program"
grep -qx 'Name\[ja\]=Chromavo（配色）' "$launcher" || fail "the launcher has no Japanese name"
grep -qx 'Icon=chromavo' "$launcher" || fail "the launcher has no icon"
for size in 16 32 48 64 128 256; do
  [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/chromavo.png" ] || fail "no ${size}px icon"
done
# The installed command-line tool runs from its link.
"$prefix/bin/chromavo-cli" check "$folder/color-サンプル.txt" >/dev/null || fail "chromavo-cli cannot read the sample"
echo "1 passed, 0 failed"
