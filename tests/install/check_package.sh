#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks it as a user and the distribution's tools see it:
# its name and contents, lintian (no errors), the AppStream metainfo, the launcher, the manual pages, bash
# completion, --version and --help without a window, and a start of the unpacked program by a normal user
# whose program folder cannot be written (settings and the remembered set in the data folder).
#
#   check_package.sh BUILD_FOLDER VERSION
set -euo pipefail
build="${1:?build folder}"
version="${2:?version}"
work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  pkill -f "$work/root/usr/lib/chromavo/chromavo" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "package: $*" >&2; failures=$((failures + 1)); }
skip() { echo "package: skipped: $*"; }
have() { command -v "$1" >/dev/null 2>&1; }

# --- the package and what it holds
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log" >&2
  echo "package: cpack failed" >&2
  exit 1
}
deb="$work/out/chromavo_${version}_amd64.deb"
[ -f "$deb" ] || { ls "$work/out" >&2; echo "package: no $deb" >&2; exit 1; }

dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|' >"$work/contents"
for path in /usr/lib/chromavo/chromavo /usr/lib/chromavo/chromavo-cli /usr/lib/chromavo/chromavo-render \
  /usr/lib/chromavo/Chromavo.pdf "/usr/lib/chromavo/color-サンプル.txt" /usr/bin/chromavo /usr/bin/chromavo-cli \
  /usr/share/applications/chromavo.desktop /usr/share/icons/hicolor/48x48/apps/chromavo.png \
  /usr/share/icons/hicolor/256x256/apps/chromavo.png /usr/share/metainfo/io.github.chromavo.Chromavo.metainfo.xml \
  /usr/share/man/man1/chromavo.1.gz /usr/share/man/ja/man1/chromavo.1.gz /usr/share/man/man1/chromavo-cli.1.gz \
  /usr/share/bash-completion/completions/chromavo-cli /usr/share/doc/chromavo/copyright \
  /usr/share/doc/chromavo/changelog.gz /usr/share/doc/chromavo/screenshot-main.png; do
  grep -qxF "$path" "$work/contents" || fail "the package lacks $path"
done
grep -q '^/usr/local' "$work/contents" && fail "the package installs under /usr/local"
depends="$(dpkg-deb -f "$deb" Depends)"
for needed in libqt6widgets6 libjpeg62-turbo qt6-qpa-plugins fonts-ipafont-gothic; do
  [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"

dpkg-deb -x "$deb" "$work/root"
root="$work/root"

# --- the distribution's checks
if have lintian; then
  lintian --allow-root "$deb" >"$work/lintian" 2>&1 || true
  if grep -q '^E: ' "$work/lintian"; then
    grep '^E: ' "$work/lintian" >&2
    fail "lintian reports errors"
  fi
else
  skip "lintian is not installed"
fi
if have appstreamcli; then
  appstreamcli validate --no-net "$root/usr/share/metainfo/io.github.chromavo.Chromavo.metainfo.xml" \
    >"$work/appstream" 2>&1 || { cat "$work/appstream" >&2; fail "appstreamcli rejects the metainfo"; }
else
  skip "appstreamcli is not installed"
fi
launcher="$root/usr/share/applications/chromavo.desktop"
if have desktop-file-validate; then
  desktop-file-validate "$launcher" || fail "desktop-file-validate rejects the launcher"
else
  skip "desktop-file-validate is not installed"
fi
grep -qx 'Exec=/usr/lib/chromavo/chromavo' "$launcher" || fail "the launcher does not start /usr/lib/chromavo/chromavo"
grep -qx 'Comment\[ja\]=.*配色.*' "$launcher" || fail "the launcher has no Japanese comment"
grep -q '^Keywords\[ja\]=.*配色' "$launcher" || fail "the launcher has no Japanese keywords"

# --- manual pages: every one formats without a warning and names what it must
if have man; then
  for page in man/man1/chromavo.1.gz man/ja/man1/chromavo.1.gz man/man1/chromavo-cli.1.gz; do
    text="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/$page" 2>"$work/man.err")"
    [ -s "$work/man.err" ] && { cat "$work/man.err" >&2; fail "$page formats with warnings"; }
    [[ $text == *"$version"* ]] || fail "$page does not name version $version"
  done
  cli_page="$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$root/usr/share/man/man1/chromavo-cli.1.gz")"
  for command in convert report render "palette export" "palette import" check compare simulate audit book \
    "EXIT STATUS"; do
    [[ $cli_page == *"$command"* ]] || fail "chromavo-cli(1) does not describe $command"
  done
  ja_page="$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$root/usr/share/man/ja/man1/chromavo.1.gz")"
  [[ $ja_page == *"設定ファイル"* ]] || fail "the Japanese chromavo(1) is not Japanese"
else
  skip "man is not installed"
fi

# --- bash completion: commands, options, their values and file names
if [ -f /usr/share/bash-completion/bash_completion ]; then
  mkdir -p "$work/files/folder" && touch "$work/files/color-サンプル.txt"
  complete_line() {
    (
      cd "$work/files"
      # shellcheck disable=SC1091
      source /usr/share/bash-completion/bash_completion
      # shellcheck disable=SC1090
      source "$root/usr/share/bash-completion/completions/chromavo-cli"
      COMP_LINE="$1"
      read -r -a COMP_WORDS <<<"$1"
      [[ $1 == *" " ]] && COMP_WORDS+=("")
      COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
      COMP_POINT=${#COMP_LINE}
      _chromavo_cli chromavo-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
      printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
    )
  }
  expect_completion() {
    local got
    got="$(complete_line "$1")"
    [ "$got" = "$2" ] || fail "completing '$1' gives '$got', not '$2'"
  }
  expect_completion "chromavo-cli b" "book "
  expect_completion "chromavo-cli c" "check compare convert "
  expect_completion "chromavo-cli palette " "export import "
  expect_completion "chromavo-cli palette export x --format " "ase css gpl hex "
  expect_completion "chromavo-cli audit x --format " "csv json text "
  expect_completion "chromavo-cli render x --simulate " "deutan protan tritan "
  expect_completion "chromavo-cli book x --no" "--notation "
  expect_completion "chromavo-cli convert " "hsb lab rgb yuv "
  expect_completion "chromavo-cli check col" "color-サンプル.txt "
  expect_completion "chromavo-cli render x --pages all -o fo" "folder "
else
  skip "bash-completion is not installed"
fi

# --- the installed commands: no window, no display needed
out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=C "$root/usr/bin/chromavo" --version)" ||
  fail "chromavo --version fails"
[ "$out" = "chromavo $version" ] || fail "chromavo --version prints '$out'"
out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL= LANG=ja_JP.UTF-8 "$root/usr/bin/chromavo" --help)" ||
  fail "chromavo --help fails"
[[ $out == *"使い方: chromavo"* ]] || fail "chromavo --help in Japanese prints '$out'"
out="$(env -u DISPLAY LC_ALL=C "$root/usr/bin/chromavo" --help)" || fail "chromavo --help fails"
[[ $out == *"Usage: chromavo"* ]] || fail "chromavo --help prints '$out'"
"$root/usr/bin/chromavo-cli" check "$root/usr/lib/chromavo/color-サンプル.txt" >/dev/null ||
  fail "the installed chromavo-cli cannot read the sample"

# --- a normal user starts the unpacked program, whose folder is read-only
if have Xvfb && have xdotool; then
  home="$work/home"
  mkdir -p "$home/sets"
  cp "$root/usr/lib/chromavo/color-サンプル.txt" "$home/sets/季節.txt"
  chmod -R a-w "$root/usr/lib/chromavo"
  as_user=()
  if [ "$(id -u)" -eq 0 ]; then
    chmod 755 "$work" "$root"
    chown -R nobody "$home"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  display=":$((90 + RANDOM % 400))"
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do xdotool -v >/dev/null 2>&1 && DISPLAY=$display xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
  start_program() {
    env -i PATH=/usr/bin:/bin HOME="$home" LANG=ja_JP.UTF-8 DISPLAY="$display" QT_QPA_PLATFORM=xcb \
      XDG_RUNTIME_DIR="$home" "${as_user[@]}" "$root/usr/bin/chromavo" >>"$work/program.log" 2>&1 &
    program=$!
  }
  window_names() {  # the names of the visible windows, one a line (xdotool's own search does not match kanji)
    local id
    for id in $(DISPLAY=$display xdotool search --onlyvisible --name . 2>/dev/null); do
      DISPLAY=$display xdotool getwindowname "$id" 2>/dev/null
    done
  }
  wait_for_window() {  # a window whose whole name is $1 appears within 20 s
    for _ in $(seq 100); do
      window_names | grep -qxF "$1" && return 0
      sleep 0.2
    done
    return 1
  }
  settings="$home/.local/share/chromavo/ZR.ini"

  # First start: the welcome question; はい turns it off, and the settings go to the data folder.
  start_program
  if wait_for_window 'chromavo'; then
    sleep 0.5
    DISPLAY=$display xdotool key y
    for _ in $(seq 100); do [ -f "$settings" ] && break; sleep 0.1; done
    [ "$(od -An -c "$settings" 2>/dev/null | tr -s ' ')" = "$(printf '\r\nPage : 0\r\n0\r\n' | od -An -c | tr -s ' ')" ] ||
      fail "after the welcome, the data folder's ZR.ini is not the empty settings with the welcome off"
    wait_for_window 'Chromavo　（主色と補色の確認）' || fail "the main window does not open after the welcome"
  else
    fail "a first start asks no welcome question"
  fi
  kill "$program" 2>/dev/null; wait "$program" 2>/dev/null || true
  [ -z "$(find "$root/usr/lib/chromavo" -newer "$work/contents" -print -quit)" ] || fail "the program folder changed"

  # Second start: the set remembered in the data folder's settings loads from the user's folder; はい to
  # 配色の確認 opens the checker on it.
  chmod u+w "$settings" 2>/dev/null || true
  printf '%s\r\nPage : 2\r\n0\r\n' "$home/sets/季節.txt" >"$work/ZR.ini"
  cp "$work/ZR.ini" "$settings"
  [ "$(id -u)" -eq 0 ] && chown nobody "$settings"
  start_program
  if wait_for_window 'chromavo'; then
    sleep 0.5
    DISPLAY=$display xdotool key y
    wait_for_window '配色の確認' || fail "the remembered set does not open in 配色の確認"
  else
    fail "the remembered set is not loaded (no question after start)"
  fi
  kill "$program" 2>/dev/null; wait "$program" 2>/dev/null || true
  cmp -s "$settings" "$work/ZR.ini" || fail "the start changed the remembered settings"
else
  skip "Xvfb or xdotool is not installed: no start as a normal user"
fi

if [ "$failures" -gt 0 ]; then
  echo "package: $failures failed" >&2
  exit 1
fi
echo "package: all checks passed"
