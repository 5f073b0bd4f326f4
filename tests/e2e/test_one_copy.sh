#!/usr/bin/env bash
# One copy per settings file: a second start from the strip's folder brings
# the running strip to the front, restored when it was minimized, and ends
# at once without showing a window or touching the file; the first copy's
# changes are saved at its quit. Copies in two folders run side by side, and
# a killed copy blocks no later start.
source "$(dirname "$0")/lib.sh"
start_x
export E2E_BROWSER_FETCH=0  # the browser only notes its address here

# The file's bytes and its time of change, to the nanosecond.
file_mark() { printf '%s %s' "$(sha256sum <"$1/fendrel.ini")" "$(stat -c %y "$1/fendrel.ini")"; }

# second_start DIR [STRIPS]: a start that ends by itself, leaving the file as
# it was and the shown strips as they were (or STRIPS, one id a line: a
# minimized strip comes back).
second_start() {
  local before shown pid status=0
  before=$(file_mark "$1")
  shown=${2-$(windows_named Fendrel | sort)}
  (cd "$1" && exec env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ./fendrel >>"$E2E_WORK/second.log" 2>&1) &
  pid=$!
  own_process "$pid"
  wait_gone "$pid" 20 || fail "the second start from $1 did not end"
  wait "$pid" || status=$?
  check_eq 0 "$status" "exit status of the second start"
  check_eq "$before" "$(file_mark "$1")" "the settings file after the second start"
  _strips_are() { [ "$(windows_named Fendrel | sort)" = "$shown" ]; }
  wait_until 10 _strips_are || check_eq "$shown" "$(windows_named Fendrel | sort)" \
    "the strips shown after the second start"
}

# in_front WID WHAT: the strip has the focus; without a window manager,
# which alone gives the focus to a program that asks for it, the strip is
# raised above the other.
_has_focus() { [ "$(xdotool getwindowfocus)" = "$1" ]; }
_top_strip() {  # (xwininfo lists the top window first)
  local top
  top=$(xwininfo -root -children | awk '/"Fendrel": \("fendrel"/ { print $1; exit }')
  [ -n "$top" ] && [ "$((top))" = "$1" ]
}
in_front() {
  if under_wm; then
    wait_until 10 _has_focus "$1" || fail "$2 does not have the focus (window $(xdotool getwindowfocus) has)"
  else
    wait_until 10 _top_strip "$1" || fail "$2 (line ${BASH_LINENO[0]}) is not above the other: $(xwininfo -root -children | grep Fendrel)"
  fi
}

A=$E2E_WORK/a
make_app "$A" "$E2E_DIR/fixtures/four.ini"
start_app "$A" BROWSER="$E2E_DIR/browser.sh"
FIRST_PID=$APP_PID
STRIP_A=$MAIN
lists "Reference|Web" Web "Atlas|Beacon" Atlas "older search"
expect_state main/Searchstring main

# A change the first copy saves at its quit.
search_new_york

if under_wm; then
  xdotool windowminimize "$MAIN"
  wait_hidden "$MAIN"
  second_start "$A" "$STRIP_A"
  shot restored-by-second-start
  expect_state main/Searchstring main
fi

# Side by side: a copy in another folder starts and takes the focus; a
# second start from the first folder brings the first strip forward.
B=$E2E_WORK/b
make_app "$B"
start_app "$B" BROWSER="$E2E_DIR/browser.sh"
SECOND_PID=$APP_PID
STRIP_B=$(wait_window Fendrel 15 "$STRIP_A") || fail "the copy in the second folder did not show"
under_wm || focus "$STRIP_B"
in_front "$STRIP_B" "the strip of the second folder"
second_start "$A"
in_front "$STRIP_A" "the strip of the first folder"
[ "$(windows_named Fendrel | wc -l)" = 2 ] || fail "two strips should be shown"
shot side-by-side

# And the other way round, from the second folder.
second_start "$B"
in_front "$STRIP_B" "the strip of the second folder"
click_control "$STRIP_B" quit_button
wait_gone "$SECOND_PID" 10 || fail "the copy in the second folder did not end"

# The first copy saves its change at its quit.
APP_PID=$FIRST_PID
MAIN=$STRIP_A
second_start "$A"
in_front "$STRIP_A" "the strip of the first folder"
click_control "$MAIN" quit_button
wait_app_exit
expect_settings "$E2E_DIR/fixtures/four.after-quit.ini" "$A"
[ -f "$A/fendrel.lock" ] || fail "no lock file beside the settings"

# A copy killed outright blocks no later start, which runs as the first.
start_app "$A" BROWSER="$E2E_DIR/browser.sh"
kill -9 "$APP_PID"
wait_app_exit
wait_hidden "$MAIN"
saved=$(cat "$A/fendrel.ini")
start_app "$A" BROWSER="$E2E_DIR/browser.sh"
expect_state main/Searchstring main
second_start "$A"
click_control "$MAIN" quit_button
wait_app_exit
check_eq "$saved" "$(cat "$A/fendrel.ini")" "settings after an unchanged run"
