#!/usr/bin/env bash
# The three windows of Fendrel.exe with the shipped settings, open together
# under openbox: the main window with its logo, the setup window and the
# editor on the first entry, and beside them the setup window's General
# page. Screen readers get every control's name, role
# and description through the system's accessibility interface. Keeps the
# screenshot (windows-three-windows.png
# in the artifacts); closes the two tool windows by the system's close
# command. The setup window closed so takes the editor it owns with it: the
# next opening builds both anew, and the editor comes up, active, over the
# disabled setup window and strip; the program still ends and saves.
source "$(dirname "$0")/lib.sh"
start_openbox
# Installed where a Windows user would put it (C:\Fendrel), so the paths
# the windows show are such a user's; nearer the other two windows than the
# shipped place, for a compact picture.
APP=$WINEPREFIX/drive_c/Fendrel
[ -e "$APP" ] && fail "C:\Fendrel exists already"
on_exit "rm -rf '$APP'"
make_app "$APP"
# A machine of today: a default browser, the shipped settings' choice.
install_default_browser "$W32_WORK/Default"
sed -i 's/^left=12000\r\?$/left=8400/' "$APP/fendrel.ini"
grep -q '^left=8400' "$APP/fendrel.ini" || fail "the shipped settings have another place"
start_app "$APP"
SETUP="Fendrel SETUP"
EDIT="Edit an entry"
lists "Code|Maps|News|Reference|Science|Shopping|Video|Web" Web "Bing|DuckDuckGo|Google|Startpage" DuckDuckGo ""
expect_state main/Searchstring main
dump Fendrel
expect eng_combo.text DuckDuckGo
logo_shown Fendrel img "$FENDREL_SOURCE_DIR/data/logo/duckduckgo.bmp"

click_control Fendrel Searchstring
type_text weather
click_control Fendrel setup_button
probe wait "$SETUP" 10 >/dev/null || fail "the setup window did not open"
# The General page with the three browser choices, for the picture.
pick_tab "$SETUP" SSTab1 1
wait_until 5 eval 'dump "$SETUP" && [ "$(value Option3.visible)" = 1 ]' ||
  fail "the General tab did not come to the front"
read -r x y w h <<<"$(value window.rect)"
shot setup-general "$x" "$y" "$w" "$h"
pick_tab "$SETUP" SSTab1 0
wait_until 5 eval 'dump "$SETUP" && [ "$(value E_list.sel)" = 0 ]' ||
  fail "the first row is not selected"
click_control "$SETUP" command3
probe wait "$EDIT" 10 >/dev/null || fail "the editor did not open"
expect_state edit/Text1 main:off setup:off edit
dump "$EDIT"
expect Text1.text DuckDuckGo
expect pic_path.text 'C:\Fendrel\logo\duckduckgo.bmp'
# The pointer over the logo preview names it in the editor's help bar.
click_at 1 1
dump "$EDIT"
read -r x y w h <<<"$(value Image1.rect)"
xdotool mousemove $((x + w / 2)) $((y + h / 2))
wait_until 5 eval 'dump "$EDIT" && [ "$(value Label3.text)" = "Engine Logo" ]' ||
  fail "the help bar does not name the logo preview: $(value Label3.text)"

# All three windows, their title bars and a margin.
left=1024 top=768 right=0 bottom=0
for caption in Fendrel "$SETUP" "$EDIT"; do
  dump "$caption"
  read -r x y w h <<<"$(value window.rect)"
  ((x < left)) && left=$x
  ((y < top)) && top=$y
  ((x + w > right)) && right=$((x + w))
  ((y + h > bottom)) && bottom=$((y + h))
done
left=$((left > 12 ? left - 12 : 0)) top=$((top > 36 ? top - 36 : 0))
shot three-windows-together "$left" "$top" $((right + 12 - left)) $((bottom + 12 - top))
# Beside them the setup window's General page: the README's picture.
convert "$W32_ARTIFACTS/three-windows-together.png" -background black -gravity east \
  -splice 16x0 "$W32_ARTIFACTS/setup-general.png" -gravity south +append -bordercolor black -border 8 \
  "$W32_ARTIFACTS/windows-three-windows.png"
expect_names Fendrel "$SETUP" "$EDIT"
expect_names_checked main setup edit

# The system's close command (Alt+F4, as openbox sends it; neither window
# has a close button) cancels the editor and closes the setup window, which
# the next opening makes anew, with the About tab in front.
click_control "$EDIT" Label3  # the focus back from the desktop
wait_until 5 eval 'dump "$EDIT" && [ "$(value window.foreground)" = 1 ]' ||
  fail "the editor did not get the focus"
press alt+F4
probe gone "$EDIT" 10 >/dev/null || fail "Alt+F4 did not close the editor"
expect_state setup/- main:off setup
dump "$SETUP"
expect window.enabled 1
press alt+F4
probe gone "$SETUP" 10 >/dev/null || fail "Alt+F4 did not close the setup window"
expect_state main/Searchstring main
click_control Fendrel setup_button
probe wait "$SETUP" 10 >/dev/null || fail "the setup window did not open again"
expect_state setup/- main:off setup
dump "$SETUP"
expect SSTab1.sel 2
# Helpbars off, to see that the program still saves at the end. Add,
# Cancel (the editor stays, hidden), the close command on the setup window:
# the next Add shows the editor.
pick_tab "$SETUP" SSTab1 1
click_control "$SETUP" stat_bar
wait_until 5 eval 'dump "$SETUP" && [ "$(value stat_bar.checked)" = 0 ]' || fail "Helpbars was not unticked"
click_control "$SETUP" Command4
probe gone "$SETUP" 10 >/dev/null || fail "Done did not close the setup window"
expect_state main/Searchstring main
for round in first second; do
  click_control Fendrel setup_button
  probe wait "$SETUP" 10 >/dev/null || fail "the setup window did not open ($round)"
  expect_state setup/- main:off setup
  pick_tab "$SETUP" SSTab1 0
  expect_state setup/- main:off setup
  click_control "$SETUP" Command6           # Add
  probe wait "Add an entry" 10 >/dev/null ||
    fail "the editor did not open ($round); the program shows: $(probe state | head -3 | tr "\n" " ")"
  expect_state edit/Text1 main:off setup:off edit
  click_control "Add an entry" Command3     # Cancel
  probe gone "Add an entry" 10 >/dev/null || fail "Cancel did not close the editor"
  expect_state setup/- main:off setup
  [ $round = second ] && break
  press alt+F4
  probe gone "$SETUP" 10 >/dev/null || fail "Alt+F4 did not close the setup window"
  expect_state main/Searchstring main
done
click_control "$SETUP" Command4
probe gone "$SETUP" 10 >/dev/null || fail "Done did not close the setup window"
expect_state main/Searchstring main
click_control Fendrel quit_button
wait_app_exit
grep -q '^statusbar=0' "$APP/fendrel.ini" || fail "the program did not save: $(grep statusbar "$APP/fendrel.ini")"
