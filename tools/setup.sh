#!/usr/bin/env bash
# Installs what is missing (Debian packages only), builds Chromavo with CMake and Ninja (Release), then either
# starts the program (`run`) or runs the whole test suite (`test`): once on the Release build, and once more on
# a build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail

mode="${1:-run}"
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${CHROMAVO_BUILD_DIR:-$top/build}"

packages=(
  g++ cmake ninja-build pkg-config python3
  qt6-base-dev qt6-translations-l10n libgl-dev
  fonts-ipafont-gothic
  libjpeg62-turbo-dev
  dbus
  libgtest-dev libgmock-dev libbenchmark-dev
  poppler-utils
  dpkg-dev file lintian appstream desktop-file-utils man-db bash-completion xvfb xdotool
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCHROMAVO_WERROR="$werror"
cmake --build "$build"

case "$mode" in
  run)
    exec "$build/app/chromavo"
    ;;
  test)
    ctest --test-dir "$build" --output-on-failure --timeout 900
    # The same suite under the sanitizers. Qt and fontconfig keep caches until the process ends, which
    # LeakSanitizer would report as leaks; memory errors and undefined behaviour end the run.
    sanitized="${build}-sanitizers"
    cmake -S "$top" -B "$sanitized" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCHROMAVO_SANITIZE=ON \
      -DCHROMAVO_BUILD_BENCH=OFF -DCHROMAVO_WERROR="$werror"
    export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:strict_string_checks=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    cmake --build "$sanitized"
    ctest --test-dir "$sanitized" --output-on-failure --timeout 1800
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
