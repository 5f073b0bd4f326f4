#!/usr/bin/env bash
# Fendrel.exe with FENDREL_EXIT_AFTER_START=1 under Wine: it starts from its
# folder, ends by itself with exit code 0 and leaves fendrel.ini byte for
# byte as it was. A run without the variable, closed by Alt+F4 under openbox,
# shows that the close routine rewrites this very file, so an unchanged file
# means no save.
#
#   exit-after-start.sh <wine launcher> <Fendrel.exe> <source dir>
set -euo pipefail
wine=$1 exe=$2 src=$3
# The program runs from its own folder: the launcher must be found from there.
[[ $wine == */* && $wine != /* ]] && wine=$PWD/$wine
: "${DISPLAY:?run under tests/win32/run-wine-suite.sh}"

work=$(mktemp -d "${TMPDIR:-/tmp}/fendrel-exit-after-start-XXXXXX")
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "exit-after-start: $*" >&2
  exit 1
}

# A settings file as the Windows program wrote it, its line ends turned to
# Linux ones: any save writes it back differently.
tr -d '\r' <"$src/tests/fixtures/windows-original.ini" >"$work/original.ini"
make_app() {
  mkdir -p "$1"
  cp "$exe" "$1/Fendrel.exe"
  cp -r "$src/data/logo" "$1/logo"
  cp "$work/original.ini" "$1/fendrel.ini"
}

# wait_gone SECONDS PID: true once the process has ended.
wait_gone() {
  local deadline=$((SECONDS + $1))
  while kill -0 "$2" 2>/dev/null; do
    [ "$SECONDS" -le "$deadline" ] || return 1
    sleep 0.1
  done
}

# --- the quick start ----------------------------------------------------------
make_app "$work/quick"
(cd "$work/quick" && FENDREL_EXIT_AFTER_START=1 exec "$wine" ./Fendrel.exe \
  >"$work/quick.log" 2>&1 </dev/null) &
quick=$!
pids+=("$quick")
wait_gone 60 "$quick" || fail "Fendrel.exe did not end by itself within 60 s"
status=0
wait "$quick" || status=$?
[ "$status" -eq 0 ] || fail "Fendrel.exe ended with exit code $status"
cmp -s "$work/original.ini" "$work/quick/fendrel.ini" || fail "fendrel.ini was rewritten"
[ "$(ls "$work/quick")" = "$(printf 'Fendrel.exe\nfendrel.ini\nlogo')" ] ||
  fail "the quick start left files behind: $(ls "$work/quick" | tr '\n' ' ')"

# --- a run closed by the user saves this file ---------------------------------
command -v openbox >/dev/null || fail "openbox is needed for the run closed by Alt+F4"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
make_app "$work/closed"
(cd "$work/closed" && exec env -u FENDREL_EXIT_AFTER_START "$wine" ./Fendrel.exe \
  >"$work/closed.log" 2>&1 </dev/null) &
closed=$!
pids+=("$closed")
window=
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --name '^Fendrel$' 2>/dev/null | head -1) || true
  [ -n "$window" ] && break
  kill -0 "$closed" 2>/dev/null || fail "Fendrel.exe ended without the variable"
  sleep 0.1
done
[ -n "$window" ] || fail "the main window did not appear"
closed_early=1
wait_gone 3 "$closed" || closed_early=0
[ "$closed_early" -eq 0 ] || fail "Fendrel.exe ended by itself without the variable"
for _ in $(seq 20); do
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 && xdotool key --delay 40 alt+F4
  wait_gone 2 "$closed" && break
done
wait_gone 5 "$closed" || fail "Alt+F4 did not close Fendrel.exe"
if cmp -s "$work/original.ini" "$work/closed/fendrel.ini"; then
  fail "closing did not rewrite fendrel.ini: an unchanged file proves nothing"
fi
echo "exit-after-start: ended by itself with exit code 0, fendrel.ini unchanged"
