#!/usr/bin/env bash
# Cross-builds the toolkit-free core, the Win32 backend and the Windows
# toolkit with mingw-w64 and runs their tests under Wine: its own X server,
# its own Wine prefix in a temporary folder, everything it started ended and
# removed at the end.
#
#   tests/win32/run-wine-suite.sh [build-dir] [ctest arguments...]
#
# The build folder defaults to build-win32 in the source tree; further
# arguments go to ctest (for example -R DdeHandOff). The exit code is ctest's.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${1:-$repo/build-win32}
shift || true
mkdir -p "$build"
build=$(cd "$build" && pwd)

log() { printf 'run-wine-suite: %s\n' "$*" >&2; }

# --- tools -----------------------------------------------------------------
source "$repo/tests/win32/common.sh"
need_command x86_64-w64-mingw32-g++-posix g++-mingw-w64-x86-64-posix
need_command /usr/lib/wine/wine64 wine64 wine
need_command Xvfb xvfb
need_command cmake cmake
need_file /usr/src/googletest/CMakeLists.txt googletest
# Fendrel.exe's end-to-end scenarios: a window manager, real input (text
# beyond the keyboard map through the clipboard), screenshots.
need_command openbox openbox
need_command xdotool xdotool
need_command import imagemagick
need_command xwininfo x11-utils
need_command python3 python3
need_command xclip xclip
need_command wmctrl wmctrl
install_missing
wine=/usr/lib/wine/wine64
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)

# --- build -----------------------------------------------------------------
cmake -S "$repo" -B "$build" -DFENDREL_CORE_ONLY=OFF \
  -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" >/dev/null
cmake --build "$build" -j2
# The test command builds every tree before it runs any test.
[ "${FENDREL_BUILD_ONLY:-0}" = 1 ] && exit 0

# --- X server and Wine prefix ------------------------------------------------
work=$(mktemp -d "${TMPDIR:-/tmp}/fendrel-wine.XXXXXX")
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEARCH=win64
# An English locale gives Windows-1252 as the ANSI code page, as the tests expect.
export LC_ALL=C.UTF-8

cleanup() {
  set +e
  if [ -d "$WINEPREFIX" ]; then
    "$wineserver" -k 2>/dev/null
    "$wineserver" -w 2>/dev/null
  fi
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

start_xvfb "$work"
log "Xvfb on $DISPLAY, prefix in $WINEPREFIX"

"$wine" wineboot -i >"$work/wineboot.log" 2>&1
# COM in the wineserver session that made the prefix hangs: start a fresh one.
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w 2>/dev/null || true
"$wineserver" -p
# The first program of a session starts Wine's services, which keep the
# standard handles they are given: give them a file, never ctest's pipes.
"$wine" cmd /c ver >"$work/warmup.log" 2>&1 </dev/null
# A prefix opens web addresses with winebrowser, which hands them to this
# machine's own browser. The tests' machine has no default browser: those
# that need one register a stand-in of their own.
for scheme in http https; do
  "$wine" reg delete "HKCR\\$scheme\\shell" /f >>"$work/warmup.log" 2>&1 </dev/null || true
done

# --- tests -----------------------------------------------------------------
status=0
(cd "$build" && ctest --output-on-failure "$@") || status=$?
exit "$status"
