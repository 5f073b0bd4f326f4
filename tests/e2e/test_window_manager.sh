#!/usr/bin/env bash
# What a window manager decides: the hints each window asks it for, a click
# on a disabled window (its activation routine must not run; the enabled
# window above it takes the focus back), "Always on top", and closing the
# main window while the setup window and the editor are open.
source "$(dirname "$0")/lib.sh"
start_x
export E2E_BROWSER_FETCH=0
app=$E2E_WORK/app
make_app "$app" "$E2E_DIR/fixtures/four.ini"
start_app "$app" BROWSER="$E2E_DIR/browser.sh"
geometry "$MAIN"
main_height=$WH
check_eq 207 "$WW" "main window client width"

# Motif functions and decorations (flags, functions, decorations): the main
# window may be moved, minimized and closed, never maximized; the setup window
# and the editor only moved, with no button at all. Qt always adds resizing;
# the fixed size in WM_NORMAL_HINTS takes it away again.
has_action() { property "$1" _NET_WM_ALLOWED_ACTIONS | tr ',' '\n' | grep -qx " *_NET_WM_ACTION_$2"; }
check_hints() {  # WID TYPE MOTIF WHAT
  check_eq "$2" "$(property "$1" _NET_WM_WINDOW_TYPE | cut -d, -f1)" "$4: window type"
  check_eq "$3" "$(property "$1" _MOTIF_WM_HINTS)" "$4: Motif hints"
  xprop -id "$1" WM_NORMAL_HINTS | grep -q 'program specified maximum size' ||
    fail "$4: no fixed size asked for"
  if under_wm; then
    for action in MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE; do
      ! has_action "$1" "$action" || fail "$4: the window manager allows $action"
    done
  fi
}
check_hints "$MAIN" _NET_WM_WINDOW_TYPE_NORMAL "0x3, 0x2e, 0x3e, 0x0, 0x0" "main window"
if under_wm; then
  has_action "$MAIN" MINIMIZE || fail "main window: cannot be minimized"
  has_action "$MAIN" CLOSE || fail "main window: cannot be closed"
  ! property "$MAIN" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "on top before the option"
fi

click_twips "$MAIN" 495 705 570 435        # setup_button
SETUP=$(wait_window "Fendrel SETUP") || fail "the setup window did not open"
check_hints "$SETUP" _NET_WM_WINDOW_TYPE_DIALOG "0x1, 0x6, 0x0, 0x0, 0x0" "setup window"

# "Always on top" on and "Helpbars" off: nothing of it reaches the main window
# before Done, not even when the disabled main window is clicked.
click "$SETUP" 108 13                      # General tab
click_twips "$SETUP" 630 2205 1485 225     # ontop
click_twips "$SETUP" 630 2520 1170 225     # stat_bar
focus_is() { [ "$(xdotool getwindowfocus)" = "$1" ]; }
click_twips "$MAIN" 1050 705 960 435       # the logo button of the disabled window
wait_until 5 focus_is "$SETUP" || fail "a click on the disabled main window kept the focus there"
sleep 0.3
geometry "$MAIN"
check_eq "$main_height" "$WH" "main window height before Done"
if under_wm; then
  ! property "$MAIN" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "on top before Done"
  # Minimizing the setup window takes the main window with it; activating
  # the main window again, as a task bar does, brings both back with the
  # focus in the setup window, and still nothing of the options applied.
  xdotool windowminimize "$SETUP"
  wait_hidden "$SETUP"
  wait_hidden "$MAIN"
  xdotool windowactivate "$MAIN" 2>/dev/null || true
  wait_window "Fendrel SETUP" 10 >/dev/null || fail "the minimized setup window did not come back"
  wait_until 5 focus_is "$SETUP" || fail "the setup window came back without the focus"
  sleep 0.3
  geometry "$MAIN"
  check_eq "$main_height" "$WH" "main window height before Done, after minimizing"
fi
shot setup-over-disabled-main

# The editor on Beacon: a click on the disabled setup window gives the focus
# back to the editor, and OK on the unchanged entry is accepted.
click "$SETUP" 36 13                       # Engines tab
click "$SETUP" 40 72                       # the second row, Beacon
click_twips "$SETUP" 3675 840 960 330      # Edit
EDIT=$(wait_window "Edit an entry") || fail "the editor did not open"
check_hints "$EDIT" _NET_WM_WINDOW_TYPE_DIALOG "0x1, 0x6, 0x0, 0x0, 0x0" "editor"
click "$SETUP" 40 100                      # the list of the disabled setup window
wait_until 5 focus_is "$EDIT" || fail "a click on the disabled setup window kept the focus there"
click_twips "$EDIT" 2835 3360 855 330      # OK
wait_hidden "$EDIT"
[ -z "$(windows_named ERROR)" ] || fail "the unchanged entry was refused as its own duplicate"
click_twips "$SETUP" 3675 3360 960 330     # Done
wait_hidden "$SETUP"
refind_main
height_is() { geometry "$MAIN" && [ "$WH" = "$1" ]; }
wait_until 5 height_is $((main_height - 20)) || fail "the help bar option did not reach the main window"
if under_wm; then
  wait_until 5 eval 'property "$MAIN" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE' ||
    fail "the main window does not stay on top after Done"
fi

# Closing the main window with the setup window and the editor open: every
# window goes, and the two values the setup window holds are saved from it.
click_twips "$MAIN" 495 705 570 435
SETUP=$(wait_window "Fendrel SETUP") || fail "the setup window did not open again"
click "$SETUP" 108 13
click_twips "$SETUP" 630 2205 1485 225     # ontop off again
click "$SETUP" 36 13
click_twips "$SETUP" 3750 2685 750 315     # the start-up box's text
press ctrl+a
type_text 4
click_twips "$SETUP" 3675 1365 960 330     # Add
EDIT=$(wait_window "Add an entry") || fail "the editor did not open to add"
close_window "$MAIN"
wait_app_exit
for line in ontop=0 statusbar=0 startup=4 total=4; do
  grep -qx "$line" "$app/fendrel.ini" || fail "$line not saved: $(cat "$app/fendrel.ini")"
done
