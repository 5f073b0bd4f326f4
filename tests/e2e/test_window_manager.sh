#!/usr/bin/env bash
# What a window manager decides: the hints each window asks it for, a click
# on a disabled window (its activation routine must not run; the enabled
# window above it takes the focus back), "Always on top" on and off again
# (the windows the strip owns follow it), and closing the main window while
# the setup window and the editor are open.
source "$(dirname "$0")/lib.sh"
start_x
start_four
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

open_setup
check_hints "$SETUP" _NET_WM_WINDOW_TYPE_DIALOG "0x1, 0x6, 0x0, 0x0, 0x0" "setup window"

# "Always on top" on and "Helpbars" off: nothing of it reaches the main window
# before Done, not even when the disabled main window is clicked.
click_point setup.SSTab1.tab1              # General
click_control "$SETUP" ontop
click_control "$SETUP" stat_bar
expect_state setup/stat_bar main:off setup
focus_is() { [ "$(xdotool getwindowfocus)" = "$1" ]; }
click_control "$MAIN" img                  # the logo button of the disabled window
wait_until 5 focus_is "$SETUP" || fail "a click on the disabled main window kept the focus there"
expect_state setup/stat_bar main:off setup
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
  expect_state setup/stat_bar main:off setup
  geometry "$MAIN"
  check_eq "$main_height" "$WH" "main window height before Done, after minimizing"
fi
shot setup-over-disabled-main

# The editor on Beacon: a click on the disabled setup window gives the focus
# back to the editor, and OK on the unchanged entry is accepted.
read_state
click_point setup.SSTab1.tab0              # Engines
expect_state setup/- main:off setup
click_point setup.E_list.at1               # the second row, Beacon
open_editor command3 "Edit an entry"
check_hints "$EDIT" _NET_WM_WINDOW_TYPE_DIALOG "0x1, 0x6, 0x0, 0x0, 0x0" "editor"
# (Done, which the editor does not cover, and which must do nothing now.)
geometry "$EDIT"
read -r ex ey ew eh <<<"$WX $WY $WW $WH"
control_place "$SETUP" Command4
((CX + CW / 2 < ex || CX + CW / 2 >= ex + ew || CY + CH / 2 < ey || CY + CH / 2 >= ey + eh)) ||
  fail "the editor covers the setup window's Done button"
click_control "$SETUP" Command4
wait_until 5 focus_is "$EDIT" || fail "a click on the disabled setup window kept the focus there"
expect_state edit/Text1 main:off setup:off edit
click_control "$EDIT" Command1             # OK
wait_hidden "$EDIT"
expect_state setup/- main:off setup
[ -z "$(windows_named ERROR)" ] || fail "the unchanged entry was refused as its own duplicate"
click_control "$SETUP" Command4            # Done
wait_hidden "$SETUP"
refind_main
lists "Reference|Web" Web "Atlas|Beacon" Beacon "older search"
expect_state main/Searchstring main
height_is() { geometry "$MAIN" && [ "$WH" = "$1" ]; }
wait_until 5 height_is $((main_height - 20)) || fail "the help bar option did not reach the main window"
on_top() { property "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
if under_wm; then
  wait_until 5 on_top "$MAIN" || fail "the main window does not stay on top after Done"
fi

# "Always on top" off again, Done: the strip, and the setup window and the
# editor it owns, are no longer on top.
open_setup
click_point setup.SSTab1.tab1              # General
click_control "$SETUP" ontop
expect_state setup/ontop main:off setup
check_eq 0 "$(value setup.ontop.checked)" "Always on top, unticked"
click_control "$SETUP" Command4            # Done
wait_hidden "$SETUP"
refind_main
expect_state main/Searchstring main
open_setup
click_point setup.SSTab1.tab0              # Engines
expect_state setup/- main:off setup
open_editor Command6 "Add an entry"
if under_wm; then
  for window in "$MAIN" "$SETUP" "$EDIT"; do
    ! on_top "$window" || fail "window $window ($(xdotool getwindowname "$window")) is still on top"
  done
fi
click_control "$EDIT" Command3             # Cancel
wait_hidden "$EDIT"
expect_state setup/- main:off setup

# Closing the main window with the setup window and the editor open: every
# window goes, and the two values the setup window holds (not applied by
# Done) are saved from it.
click_point setup.SSTab1.tab1              # General
click_control "$SETUP" ontop               # on again
click_point setup.SSTab1.tab0              # Engines
click_control "$SETUP" total               # the start-up box's text
press ctrl+a
type_text 4
open_editor Command6 "Add an entry"
close_window "$MAIN"
wait_app_exit
for line in ontop=1 statusbar=0 startup=4 total=4; do
  grep -qx "$line" "$APP/fendrel.ini" || fail "$line not saved: $(cat "$APP/fendrel.ini")"
done
