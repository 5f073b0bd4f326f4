#!/usr/bin/env bash
# The program on a desktop at 150 % (an X server whose Xft.dpi is 144, as
# desktops set it): the windows take 1.5 times their designed sizes on the
# screen, controls are where the layout scaled puts them (the clicks below
# land on them), and the screenshot of the three windows, for the README.
source "$(dirname "$0")/lib.sh"
start_x
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	144"
E2E_SCALE=1.5
start_four

# Designed client sizes, 1.5 times (Qt rounds a half pixel either way).
scaled_size() {  # WID WIDTH HEIGHT WHAT
  geometry "$1"
  local width=$(($2 * 3 / 2)) height=$(($3 * 3 / 2))
  ((WW >= width - 1 && WW <= width + 1 && WH >= height - 1 && WH <= height + 1)) ||
    fail "$4: ${WW}x$WH on the screen, not 1.5 times ${2}x$3"
}
scaled_size "$MAIN" 207 $((1815 / 15 - 25)) "main window"

open_setup
scaled_size "$SETUP" 332 247 "setup window"
read_state
click_point setup.SSTab1.tab0              # Engines
wait_until 5 eval 'read_state && [ "$(value setup.Command6.visible)" = 1 ]' ||
  fail "the Engines tab did not come to the front"
expect_state setup/SSTab1 main:off setup
open_editor Command6 "Add an entry"
scaled_size "$EDIT" 315 247 "editor"

around_windows 8 "$MAIN" "$SETUP" "$EDIT"
shot three-windows-150 "$BX" "$BY" "$BW" "$BH"

click_control "$EDIT" Command3             # Cancel
wait_hidden "$EDIT"
expect_state setup/- main:off setup
click_control "$SETUP" Command4            # Done
wait_hidden "$SETUP"
refind_main
expect_state main/Searchstring main
click_control "$MAIN" quit_button
wait_app_exit
