#!/usr/bin/env bash
# Fendrel.exe's figures: start-up under Wine with a 100-entry catalogue against
# a bare Windows window (time and memory), and the size of Fendrel.exe for 64-
# and 32-bit Windows. Figures only; nothing is asserted.
#   bench/run-windows-benchmarks.sh [build-dir] [runs]
# build-dir (default build-windows-bench) gets three trees: x86_64/ and i686/
# built as tools/dev windows builds them (MinSizeRel, stripped, static) and
# native/ for the measuring program.
#
# Both programs run as "wine64 PROGRAM" on one Xvfb display with one Wine
# prefix, alternately; the time is from the fork to the end of the loader
# process, which becomes the Windows process. The memory is that process's
# peak resident set (ru_maxrss from wait4). The wineserver (kept alive by
# "wineserver -p") and the desktop process (kept alive by a bare window left
# open, as Windows always has a desktop) are shared by both and not counted.
# openbox manages the windows, as a desktop's window manager does: without
# one, Wine waits 2 s for each shown window it hides or destroys, which
# Fendrel.exe does on the way out and the bare window does not.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$src" && mkdir -p "${1:-build-windows-bench}" && cd "${1:-build-windows-bench}" && pwd)
runs=${2:-30}
wine=/usr/lib/wine/wine64
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)

windows_tree() {  # folder toolchain targets...
  local dir=$1 toolchain=$2
  shift 2
  cmake -S "$src" -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$src/$toolchain" -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_EXE_LINKER_FLAGS_MINSIZEREL=-s -DFENDREL_TESTS=OFF >/dev/null
  cmake --build "$dir" -j2 --target "$@" >/dev/null
}
windows_tree "$build/x86_64" cmake/mingw-w64-x86_64.cmake Fendrel bare_win32_window bare_win32_controls \
  bare_win32_strip
windows_tree "$build/i686" cmake/mingw-w64-i686.cmake Fendrel
cmake -S "$src" -B "$build/native" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFENDREL_TESTS=OFF >/dev/null
cmake --build "$build/native" -j2 --target startup_bench >/dev/null

echo "== Size of Fendrel.exe (MinSizeRel, stripped, static; goal under 1 MB)"
for arch in x86_64 i686; do
  printf '  %-7s %8d bytes (%.2f MB)\n' "$arch" "$(stat -c %s "$build/$arch/ui/Fendrel.exe")" \
    "$(stat -c %s "$build/$arch/ui/Fendrel.exe" | awk '{ print $1 / 1048576 }')"
done
printf '  bare Windows window (x86_64) %d bytes\n' "$(stat -c %s "$build/x86_64/bench/bare_win32_window.exe")"

work=$(mktemp -d "${TMPDIR:-/tmp}/fendrel-windows-bench-XXXXXX")
xvfb=""
stay=""
manager=""
cleanup() {
  set +e
  [ -n "$stay" ] && kill "$stay" 2>/dev/null
  [ -n "$manager" ] && kill "$manager" 2>/dev/null
  if [ -d "$work/prefix" ]; then
    WINEPREFIX=$work/prefix "$wineserver" -k 2>/dev/null
    WINEPREFIX=$work/prefix "$wineserver" -w 2>/dev/null
  fi
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The program's folder with a full catalogue, as the Windows program writes it.
app=$work/app
mkdir -p "$app"
cp "$build/x86_64/ui/Fendrel.exe" "$app/Fendrel.exe"
cp -r "$src/data/logo" "$app/logo"
"$src/bench/catalogue.sh" "$src/data/logo" | sed 's/$/\r/' >"$app/fendrel.ini"
cp "$app/fendrel.ini" "$work/fendrel.ini.before"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=:$(tr -d '\n' <"$work/display")
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEARCH=win64 LC_ALL=C.UTF-8
"$wine" wineboot -i >"$work/wineboot.log" 2>&1
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w 2>/dev/null || true
"$wineserver" -p
"$wine" cmd /c ver >"$work/warmup.log" 2>&1 </dev/null
openbox --sm-disable >"$work/openbox.log" 2>&1 &
manager=$!
"$wine" "$build/x86_64/bench/bare_win32_window.exe" --stay >/dev/null 2>&1 </dev/null &
stay=$!
sleep 2

echo
echo "== Start-up under Wine with a 100-entry catalogue against a bare Windows window"
bench() {  # label [bare program] [program]
  "$build/native/bench/startup_bench" --via "$wine" --label "$1" \
    "${3:-$app/Fendrel.exe}" "$build/x86_64/bench/${2:-bare_win32_window}.exe" "$runs" || true
}
bench "Wine on Xvfb with openbox, bare window empty"
# The same against a bare window that draws one line of text (a font made, text drawn).
BARE_WINDOW_TEXT=1 bench "Wine on Xvfb with openbox, bare window with a line of text"
# And against a bare window of the common controls (version 6) with a sorted
# list of 100 lines: what the controls the program is made of cost by themselves.
bench "Wine on Xvfb with openbox, bare window of the common controls" bare_win32_controls
# And against a bare window of the strip's own controls (classes, styles, sizes,
# fonts, colours, pictures, icon; lists of as many lines): what Fendrel.exe adds
# to the controls it is made of.
bench "Wine on Xvfb with openbox, bare window of the strip's controls" bare_win32_strip
# And that window against the one of the common controls: what the strip's
# controls cost beyond that window by themselves.
bench "Wine on Xvfb with openbox, the bare window of the strip's controls against the bare window of the common controls" \
  bare_win32_controls "$build/x86_64/bench/bare_win32_strip.exe"
cmp -s "$work/fendrel.ini.before" "$app/fendrel.ini" || echo "  NOTE: fendrel.ini was rewritten"

echo
echo "== Where the start goes: one traced start of each (FENDREL_TRACE=1)"
for program in "$app/Fendrel.exe" "$build/x86_64/bench/bare_win32_controls.exe" \
  "$build/x86_64/bench/bare_win32_strip.exe"; do
  echo "  $(basename "$program")"
  FENDREL_TRACE=1 FENDREL_EXIT_AFTER_START=1 "$wine" "$program" 2>&1 >/dev/null </dev/null |
    tr -d '\r' | sed -n 's/^trace/   /p' || true
done
