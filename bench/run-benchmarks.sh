#!/usr/bin/env bash
# Builds the benchmarks and prints every figure: load and save of a full
# catalogue, start-up against a bare Qt window (time and memory), and Enter to
# browser process started. Figures only; nothing is asserted.
#   bench/run-benchmarks.sh [build-dir]   (default: build)
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$src" && mkdir -p "${1:-build}" && cd "${1:-build}" && pwd)
cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target fendrel bare_window store_bench startup_bench >/dev/null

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
{
  printf '[general]\nstatusbar=1\nontop=0\nbrowser=NN\nleft=3000\ntop=1500\n'
  printf '[history]\n1=new york\n2=weather\n3=\n4=\n5=\n[engines]\ntotal=100\nstartup=1\n'
  logos=("$src"/data/logo/*.bmp)
  for n in $(seq 1 100); do
    logo=$(basename "${logos[n % ${#logos[@]}]}")
    printf '[%d]\nname=Engine %d\ncat=Category %d\nhome=http://127.0.0.1:9/%d/\n' "$n" "$n" $((n % 9)) "$n"
    printf 'adv=http://127.0.0.1:9/%d/adv\npre=http://127.0.0.1:9/%d/?q=\nsuf=\npic=\\logo\\%s\n' \
      "$n" "$n" "$logo"
  done
} >"$app/fendrel.ini"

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

echo
echo "== Enter in the keyword box to browser process started"
cat >"$work/browser" <<'SH'
#!/bin/sh
date +%s%N >>"$BENCH_STARTS"
SH
chmod +x "$work/browser"
export BENCH_STARTS=$work/starts
(cd "$app" && exec env BROWSER="$work/browser" ./fendrel >/dev/null 2>&1) &
app_pid=$!
pids+=("$app_pid")
main=
for _ in $(seq 200); do
  main=$(xdotool search --onlyvisible --name '^Fendrel$' 2>/dev/null | head -1) && [ -n "$main" ] && break
  sleep 0.05
done
xdotool mousemove --window "$main" 100 34 click 1
xdotool key ctrl+a && xdotool type "bench"
# What xdotool itself takes to deliver a key, so it can be told apart.
overhead=()
for _ in $(seq 10); do
  t0=$(date +%s%N)
  xdotool key shift
  overhead+=($((($(date +%s%N) - t0) / 1000)))
done
samples=()
for i in $(seq 15); do
  : >"$BENCH_STARTS"
  t0=$(date +%s%N)
  xdotool key Return
  for _ in $(seq 400); do [ -s "$BENCH_STARTS" ] && break; sleep 0.005; done
  [ -s "$BENCH_STARTS" ] && samples+=($((($(head -1 "$BENCH_STARTS") - t0) / 1000)))
done
median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }
if [ ${#samples[@]} -gt 0 ]; then
  echo "  key press to browser started  median $(awk "BEGIN{print $(median "${samples[@]}")/1000}") ms" \
    "over ${#samples[@]} searches (of which xdotool's own key delivery: median" \
    "$(awk "BEGIN{print $(median "${overhead[@]}")/1000}") ms)"
else
  echo "  key press to browser started: the browser was never started"
fi
kill "$app_pid" 2>/dev/null || true
