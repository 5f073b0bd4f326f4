#!/usr/bin/env bash
# The real program killed at random moments of its shutdown save, many times:
# fendrel.ini is always byte for byte the old file or the new one.
source "$(dirname "$0")/../e2e/lib.sh"
runs=${FENDREL_KILL_RUNS:-40}
start_x
app=$E2E_WORK/app
make_app "$app"
# Logo paths as earlier versions wrote them, with the folder in front: every
# entry's line changes at the save.
make_catalogue 90 | sed "s|^pic=|pic=$app|" >"$E2E_WORK/old.ini"

# The new file, from one run left alone.
cp "$E2E_WORK/old.ini" "$app/fendrel.ini"
start_app "$app" BROWSER=/bin/true
point_control "$MAIN" quit_button
t0=$EPOCHREALTIME
xdotool click 1
wait_app_exit
# How long the click and the shutdown take here: the kills are spread over
# the part of it before the program tears down.
span_ms=$(awk -v a="$t0" -v b="$EPOCHREALTIME" 'BEGIN { printf "%d", (b - a) * 700 }')
cp "$app/fendrel.ini" "$E2E_WORK/new.ini"
cmp -s "$E2E_WORK/old.ini" "$E2E_WORK/new.ini" && fail "an unchanged run saved nothing new"

old=0 new=0 mixed=0
for ((run = 1; run <= runs; run++)); do
  cp "$E2E_WORK/old.ini" "$app/fendrel.ini"
  start_app "$app" BROWSER=/bin/true
  point_control "$MAIN" quit_button
  # The click and the kill race: the delay spreads the kill over the save.
  delay=$(awk -v r=$RANDOM -v s="$span_ms" 'BEGIN { printf "%.4f", (r % (s + 1)) / 1000 }')
  xdotool click 1 &
  sleep "$delay"
  kill -9 "$APP_PID" 2>/dev/null || true
  wait "$APP_PID" 2>/dev/null || true
  wait $! 2>/dev/null || true
  if cmp -s "$app/fendrel.ini" "$E2E_WORK/old.ini"; then
    old=$((old + 1))
  elif cmp -s "$app/fendrel.ini" "$E2E_WORK/new.ini"; then
    new=$((new + 1))
  else
    mixed=$((mixed + 1))
    cp "$app/fendrel.ini" "$E2E_ARTIFACTS/mixed-$run.ini"
  fi
done
leftovers=$(find "$app" -maxdepth 1 -name '.fendrel.ini.*.tmp' | wc -l)
log "$runs kills over 0-$span_ms ms after the quit click: old file $old, new file $new, mixed $mixed; $leftovers temporary files left"
check_eq 0 "$mixed" "files that are neither the old nor the new one"
