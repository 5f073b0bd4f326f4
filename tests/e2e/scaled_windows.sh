#!/usr/bin/env bash
# The program on a desktop at 150 % (an X server whose Xft.dpi is 144, as
# desktops set it): the windows take 1.5 times their designed sizes on the
# screen, controls are where the layout scaled puts them (the clicks below
# land on them), and the screenshot of the three windows, for the README.
source "$(dirname "$0")/lib.sh"
start_x
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	144"
E2E_SCALE=1.5
export E2E_BROWSER_FETCH=0
app=$E2E_WORK/app
make_app "$app" "$E2E_DIR/fixtures/four.ini"
start_app "$app" BROWSER="$E2E_DIR/browser.sh"
lists "Reference|Web" Web "Atlas|Beacon" Atlas "older search"
expect_state main/Searchstring main

# Designed client sizes, 1.5 times (Qt rounds a half pixel either way).
scaled_size() {  # WID WIDTH HEIGHT WHAT
  geometry "$1"
  local width=$(($2 * 3 / 2)) height=$(($3 * 3 / 2))
  ((WW >= width - 1 && WW <= width + 1 && WH >= height - 1 && WH <= height + 1)) ||
    fail "$4: ${WW}x$WH on the screen, not 1.5 times ${2}x$3"
}
scaled_size "$MAIN" 207 $((1815 / 15 - 25)) "main window"

click_control "$MAIN" setup_button
SETUP=$(wait_window "Fendrel SETUP") || fail "the setup window did not open"
expect_state setup/- main:off setup
scaled_size "$SETUP" 332 247 "setup window"
# The accessibility bus tells places in Qt's own pixels: 1.5 times as many on the screen.
read_state
read -r x y <<<"$(value setup.SSTab1.tab0)"
[ -n "$y" ] || fail "no Engines tab"
xdotool mousemove $((x * 3 / 2)) $((y * 3 / 2)) click 1
wait_until 5 eval 'read_state && [ "$(value setup.Command6.visible)" = 1 ]' ||
  fail "the Engines tab did not come to the front"
click_control "$SETUP" Command6
EDIT=$(wait_window "Add an entry") || fail "the editor did not open"
expect_state edit/Text1 main:off setup:off edit
scaled_size "$EDIT" 315 247 "editor"

left=1024 top=768 right=0 bottom=0
for id in "$MAIN" "$SETUP" "$EDIT"; do
  geometry "$id"
  ((FX < left)) && left=$FX
  ((FY < top)) && top=$FY
  ((WX + WW > right)) && right=$((WX + WW))
  ((WY + WH > bottom)) && bottom=$((WY + WH))
done
left=$((left > 8 ? left - 8 : 0)) top=$((top > 8 ? top - 8 : 0))
shot three-windows-150 "$left" "$top" $((right + 8 - left)) $((bottom + 8 - top))

click_control "$EDIT" Command3             # Cancel
wait_hidden "$EDIT"
click_control "$SETUP" Command4            # Done
wait_hidden "$SETUP"
refind_main
click_control "$MAIN" quit_button
wait_app_exit
