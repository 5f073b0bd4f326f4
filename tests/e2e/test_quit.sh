#!/usr/bin/env bash
# Quitting by the quit button and by closing the window (WM_DELETE_WINDOW, as
# a window manager's close box) save the same file; the next start shows the
# state that was saved. Under a window manager: the strip is framed where it
# was asked at every start, also on a busy machine, and a strip closed while
# minimized saves the place it had before.
source "$(dirname "$0")/lib.sh"
start_x
export E2E_BROWSER_FETCH=0  # the browser only notes its address here

# at_asked_place: the strip's frame is at the place in the settings file.
framed_at() { geometry "$MAIN" && [ "$FX,$FY" = "$1" ]; }
at_asked_place() {
  wait_until 5 framed_at 200,100 || fail "the strip's frame is at $FX,$FY, not where it was asked"
}

run_and_end() {  # DIR HOW
  make_app "$1" "$E2E_DIR/fixtures/four.ini"
  start_app "$1" BROWSER="$E2E_DIR/browser.sh"
  lists "Reference|Web" Web "Atlas|Beacon" Atlas "older search"
  expect_state main/Searchstring main
  at_asked_place
  search_new_york
  case $2 in
    button) click_control "$MAIN" quit_button ;;
    close) close_window "$MAIN" ;;
  esac
  wait_app_exit
  expect_settings "$E2E_DIR/fixtures/four.after-quit.ini" "$1"
}

run_and_end "$E2E_WORK/by-button" button
run_and_end "$E2E_WORK/by-close" close
: >"$E2E_WORK/browser-starts.log"

# The next start: same place, same history (newest first), and quitting
# without changes writes the file back byte for byte.
saved=$(cat "$E2E_WORK/by-close/fendrel.ini")
start_app "$E2E_WORK/by-close" BROWSER="$E2E_DIR/browser.sh"
lists "Reference|Web" Web "Atlas|Beacon" Atlas "new york|older search"
expect_state main/Searchstring main
geometry "$MAIN"
check_eq "200,100" "$FX,$FY" "main window place after a restart"
click_control "$MAIN" Searchstring
press Down Down  # the second line of the remembered keywords
shot restarted-history
press Return
wait_until 10 grep -q "search?q=" "$E2E_WORK/browser-starts.log" || fail "no search after restart"
check_eq "http://127.0.0.1:9/atlas/search?q=older+search&lang=en" \
  "$(cut -d' ' -f2- "$E2E_WORK/browser-starts.log")" "second remembered keyword after a restart"
lists "Reference|Web" Web "Atlas|Beacon" Atlas "new york|older search"
expect_state main/Searchstring main
if under_wm; then
  # Minimized, then closed from the window manager (a task bar's close):
  # the place saved is the one the strip had.
  xdotool windowminimize "$MAIN"
  wait_hidden "$MAIN"
  wmctrl -i -c "$MAIN"
else
  click_control "$MAIN" quit_button
fi
wait_app_exit
check_eq "$saved" "$(cat "$E2E_WORK/by-close/fendrel.ini")" "settings after an unchanged run"

# The window manager frames the strip while the program resizes it right
# after mapping (the help bar's height): wherever the race between the two
# ends, the frame is at the place asked and an unchanged run saves it as it
# was. Several starts, as the race goes either way.
if under_wm; then
  for run in 1 2 3 4 5 6 7 8 9 10; do
    start_app "$E2E_WORK/by-close" BROWSER="$E2E_DIR/browser.sh"
    at_asked_place
    close_window "$MAIN"
    wait_app_exit
    check_eq "$saved" "$(cat "$E2E_WORK/by-close/fendrel.ini")" "settings after start $run"
  done
fi
