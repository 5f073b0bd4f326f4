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
missing=()
command -v x86_64-w64-mingw32-g++-posix >/dev/null || missing+=(g++-mingw-w64-x86-64-posix)
[ -x /usr/lib/wine/wine64 ] || missing+=(wine64 wine)
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v cmake >/dev/null || missing+=(cmake)
[ -f /usr/src/googletest/CMakeLists.txt ] || missing+=(googletest)
# Fendrel.exe's end-to-end scenarios: a window manager, real input (text
# beyond the keyboard map through the clipboard), screenshots.
command -v openbox >/dev/null || missing+=(openbox)
command -v xdotool >/dev/null || missing+=(xdotool)
command -v import >/dev/null || missing+=(imagemagick)
command -v xwininfo >/dev/null || missing+=(x11-utils)
command -v python3 >/dev/null || missing+=(python3)
command -v xclip >/dev/null || missing+=(xclip)
command -v wmctrl >/dev/null || missing+=(wmctrl)
if [ ${#missing[@]} -gt 0 ]; then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  log "installing ${missing[*]}"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q >/dev/null
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null
fi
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
xvfb_pid=""
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEARCH=win64
# An English locale gives Windows-1252 as the ANSI code page, as the tests expect.
export LC_ALL=C.UTF-8

cleanup() {
  set +e
  if [ -d "$WINEPREFIX" ]; then
    "$wineserver" -k 2>/dev/null
    "$wineserver" -w 2>/dev/null
  fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Xvfb picks a free display itself and writes its number to the pipe.
mkfifo "$work/display"
Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp -noreset 4>"$work/display" \
  >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 20 display_number <"$work/display" || { log "Xvfb did not start"; exit 1; }
export DISPLAY=":$display_number"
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
