#!/usr/bin/env bash
# Builds the benchmarks and prints every figure: load and save of a full
# catalogue, start-up against a bare Qt window (time and memory), and Enter to
# browser started. Figures only; nothing is asserted.
#   bench/run-benchmarks.sh [build-dir] [earlier-build-dir]
# build-dir defaults to build. With an earlier build (of an older revision, say)
# its program's Enter to browser started is measured beside this one's.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$src" && mkdir -p "${1:-build}" && cd "${1:-build}" && pwd)
earlier=${2:+$(cd "$2" && pwd)}
cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target fendrel bare_window bare_qt_strip store_bench startup_bench starter_bench \
  enter_bench exec_stamp >/dev/null

work=$(mktemp -d "${TMPDIR:-/tmp}/fendrel-bench-XXXXXX")
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work/xdg
mkdir -m 0700 "$XDG_RUNTIME_DIR"

echo "== Load and save of a 100-entry catalogue"
"$build/bench/store_bench" 300
[ -d /dev/shm ] && "$build/bench/store_bench" 300 /dev/shm

# The program's folder with a full catalogue.
app=$work/app
mkdir -p "$app"
cp "$build/fendrel/fendrel" "$app/fendrel"
cp -r "$src/data/logo" "$app/logo"
"$src/bench/catalogue.sh" "$src/data/logo" >"$app/fendrel.ini"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=:$(tr -d '\n' <"$work/display")
for _ in $(seq 200); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done

echo
echo "== Start-up with a 100-entry catalogue against a bare Qt window"
"$build/bench/startup_bench" "$app/fendrel" "$build/bench/bare_window" 30
QT_QPA_PLATFORM=offscreen "$build/bench/startup_bench" "$app/fendrel" "$build/bench/bare_window" 30
# The same against a bare window that draws one line of text (fonts loaded, text shaped).
BARE_WINDOW_TEXT=1 "$build/bench/startup_bench" "$app/fendrel" "$build/bench/bare_window" 30
# Against a bare window of the strip's own controls, and that window against the one with text:
# what the program adds to its controls, and what the controls cost by themselves.
"$build/bench/startup_bench" --label "bare window of the strip's controls" \
  "$app/fendrel" "$build/bench/bare_qt_strip" 30
BARE_WINDOW_TEXT=1 "$build/bench/startup_bench" \
  --label "the bare window of the strip's controls against the bare window with text" \
  "$build/bench/bare_qt_strip" "$build/bench/bare_window" 30

echo
echo "== Where the start goes: one traced start of each (FENDREL_TRACE=1)"
for program in "$app/fendrel" "$build/bench/bare_qt_strip" "$build/bench/bare_window"; do
  echo "  $(basename "$program")"
  FENDREL_TRACE=1 FENDREL_EXIT_AFTER_START=1 BARE_WINDOW_TEXT=1 "$program" 2>&1 >/dev/null |
    sed -n 's/^trace/   /p' || true
done

echo
echo "== Enter in the keyword box to browser started"
# The starter alone, as it is and as it was, in a process of the program's size.
"$build/bench/starter_bench" "$build/bench/exec_stamp" 50
export BENCH_STARTS=$work/starts
enter_to_browser() {  # label, program
  local folder=$work/run-$1
  mkdir -p "$folder"
  cp "$2" "$folder/fendrel"
  cp "$app/fendrel.ini" "$folder/"
  cp -r "$app/logo" "$folder/logo"
  (cd "$folder" && exec env BROWSER="$build/bench/exec_stamp" ./fendrel >/dev/null 2>&1) &
  local pid=$!
  pids+=("$pid")
  local main=
  for _ in $(seq 200); do
    main=$(xdotool search --onlyvisible --name '^Fendrel$' 2>/dev/null | head -1) && [ -n "$main" ] && break
    sleep 0.05
  done
  xdotool mousemove --window "$main" 100 34 click 1
  xdotool key ctrl+a && xdotool type "bench"
  "$build/bench/enter_bench" "$BENCH_STARTS" 15 "$1" || true
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
enter_to_browser "this build" "$build/fendrel/fendrel"
if [ -n "$earlier" ]; then
  enter_to_browser "earlier build" "$earlier/fendrel/fendrel"
fi
