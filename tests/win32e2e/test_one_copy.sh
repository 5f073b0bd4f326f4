#!/usr/bin/env bash
# One copy of Fendrel.exe per settings file: a second start from the strip's
# folder brings the running strip to the front, restored when it was
# minimized, and ends at once without showing a window or touching the
# file; the first copy's change is saved at its quit. Copies in two folders
# run side by side, and a killed copy blocks no later start.
source "$(dirname "$0")/lib.sh"
start_openbox
install_navigator "$W32_WORK/Navigator"

# The file's bytes and its time of change, to the nanosecond.
file_mark() { printf '%s %s' "$(sha256sum <"$1/fendrel.ini")" "$(stat -c %y "$1/fendrel.ini")"; }
# The shown strips, as X windows.
strips() { xdotool search --onlyvisible --name '^Fendrel$' 2>/dev/null | sort || true; }

# second_start DIR [STRIPS]: a start that ends by itself, leaving the file as
# it was and the shown strips as they were (or STRIPS, one id a line: a
# minimized strip comes back).
second_start() {
  local before shown pid status=0
  before=$(file_mark "$1")
  shown=${2-$(strips)}
  (cd "$1" && exec "$WINE" ./Fendrel.exe >>"$W32_WORK/second.log" 2>&1 </dev/null) &
  pid=$!
  own_process "$pid"
  wait_until 30 _dead "$pid" || fail "the second start from $1 did not end"
  wait "$pid" || status=$?
  check_eq 0 "$status" "exit status of the second start"
  check_eq "$before" "$(file_mark "$1")" "the settings file after the second start"
  _strips_are() { [ "$(strips)" = "$shown" ]; }
  wait_until 10 _strips_are || check_eq "$shown" "$(strips)" "the strips shown after the second start"
}

# in_front LEFT WHAT: the foreground window is the strip whose frame's left
# edge is at LEFT. (Wine 8 leaves the stacking and the X focus between two
# programs' windows to the window manager, which keeps them where they are:
# what Windows reports is what is checked.)
_front_left() {
  DUMP=$(probe foreground) && [ "$(value window.caption)" = Fendrel ] &&
    [ "$(value window.rect | cut -d' ' -f1)" = "$1" ]
}
in_front() {
  wait_until 10 _front_left "$1" || fail "$2 is not in front: $(probe foreground | tr '\n' ' ')"
}
_minimized() { dump Fendrel && [ "$(value window.minimized)" = 1 ]; }

A=$W32_WORK/a
make_app "$A" "$FENDREL_SOURCE_DIR/tests/fixtures/windows-original.ini"
start_app "$A"
FIRST_PID=$APP_PID
STRIP_A=$(strips)
[ -n "$STRIP_A" ] || fail "the strip is not shown"
dump Fendrel
LEFT_A=$(value window.rect | cut -d' ' -f1)
lists "Food|Web" Food "Café Finder" "Café Finder" "café au lait|new york"
expect_state main/Searchstring main

# A change the first copy saves at its quit.
click_control Fendrel Searchstring
type_text "one copy"
press Return
navigator_started "http://cafe.example/?s=one+copy&lang=fr"
lists "Food|Web" Food "Café Finder" "Café Finder" "one copy|café au lait|new york"
expect_state -/- main

xdotool windowminimize "$STRIP_A"
wait_until 10 _minimized || fail "the strip did not minimize"
second_start "$A" "$STRIP_A"
dump Fendrel
expect window.minimized 0
expect_state main/Searchstring main
shot restored-by-second-start

# Side by side: a copy in another folder starts and takes the focus; a
# second start from the first folder brings the first strip forward.
B=$W32_WORK/b
make_app "$B"
(cd "$B" && exec "$WINE" ./Fendrel.exe >>"$W32_WORK/fendrel-b.log" 2>&1 </dev/null) &
SECOND_PID=$!
own_process "$SECOND_PID"
_two_strips() { [ "$(strips | wc -l)" = 2 ]; }
wait_until 30 _two_strips || fail "the copy in the second folder did not show"
STRIP_B=$(strips | grep -vx "$STRIP_A")
_second_in_front() {
  DUMP=$(probe foreground) && [ "$(value window.caption)" = Fendrel ] &&
    LEFT_B=$(value window.rect | cut -d' ' -f1) && [ "$LEFT_B" != "$LEFT_A" ]
}
wait_until 10 _second_in_front || fail "the strip of the second folder did not come up in front"
_second_in_front
second_start "$A"
in_front "$LEFT_A" "the strip of the first folder"
shot side-by-side
second_start "$B"
in_front "$LEFT_B" "the strip of the second folder"
wmctrl -i -c "$STRIP_B"
wait_until 15 _dead "$SECOND_PID" || fail "the copy in the second folder did not end"

# The first copy saves its change at its quit.
second_start "$A"
in_front "$LEFT_A" "the strip of the first folder"
expect_state main/Searchstring main
click_control Fendrel quit_button
wait_app_exit
tr -d '\r' <"$A/fendrel.ini" | grep -qx "1=one copy" || fail "the first copy's change was not saved"
[ "$FIRST_PID" = "$APP_PID" ] || fail "the first copy changed"

# A copy killed outright blocks no later start, which runs as the first.
start_app "$A"
kill -9 "$APP_PID"
wait_app_exit
probe gone Fendrel 15 >/dev/null || fail "the killed copy's strip is still shown"
saved=$(cat "$A/fendrel.ini")
start_app "$A"
expect_state main/Searchstring main
second_start "$A"
click_control Fendrel quit_button
wait_app_exit
check_eq "$saved" "$(cat "$A/fendrel.ini")" "settings after an unchanged run"
