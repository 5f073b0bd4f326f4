#!/usr/bin/env bash
# The setup window of Fendrel.exe: it disables the main window; "Always on
# top" and "Helpbars" reach the main window at Done (WS_EX_TOPMOST, the
# height without the help bar); the history drum empties the keyword box;
# header clicks sort the engine list; "Delete this entry ?" answered No keeps
# the entry and Yes deletes it; the start-up box and all of it reach
# fendrel.ini at exit. The closed drop-down boxes have their designed heights.
source "$(dirname "$0")/lib.sh"
start_openbox
APP=$W32_WORK/app
make_app "$APP" "$FENDREL_SOURCE_DIR/tests/fixtures/windows-original.ini"
start_app "$APP"
expect window.topmost 0
lists "Food|Web" Food "Café Finder" "Café Finder" "café au lait|new york"
expect_state main/Searchstring main

click_control Fendrel setup_button
probe wait "Fendrel SETUP" 10 >/dev/null || fail "the setup window did not open"
expect_state setup/- main:off setup
dump Fendrel
expect window.enabled 0
dump "Fendrel SETUP"
expect window.topmost 0
expect SSTab1.sel 2

# General: the options and the history.
pick_tab "Fendrel SETUP" SSTab1 1
wait_until 5 eval 'dump "Fendrel SETUP" && [ "$(value ontop.visible)" = 1 ]' ||
  fail "the General tab did not come to the front"
expect ontop.checked 0
expect stat_bar.checked 1
expect Mh3dCommand1.visible 1
expect Mh3dCommand2.visible 0
shot setup-general
click_control "Fendrel SETUP" ontop
wait_until 5 eval 'dump "Fendrel SETUP" && [ "$(value ontop.checked)" = 1 ]' ||
  fail "Always on top was not ticked"
click_control "Fendrel SETUP" stat_bar
wait_until 5 eval 'dump "Fendrel SETUP" && [ "$(value stat_bar.checked)" = 0 ]' ||
  fail "Helpbars was not unticked"
# Navigator is not installed: only the Explorer option can be chosen.
expect Option1.checked 1
expect Option2.enabled 0
dump Fendrel
expect window.topmost 0  # not before Done
expect window.rect "200 100 213 121"
click_control "Fendrel SETUP" Mh3dCommand1
lists "Food|Web" Food "Café Finder" "Café Finder" ""
expect_state setup/- main:off setup

# Engines: entry order, then by category, by name, and back. The rows' texts
# stay in the program: a row is read in the editor (entry_at): by category
# the entry without one comes first, by name Café Finder third (after both
# Atlas), in entry order second.
pick_tab "Fendrel SETUP" SSTab1 0
wait_until 5 eval 'dump "Fendrel SETUP" && [ "$(value E_list.visible)" = 1 ]' ||
  fail "the Engines tab did not come to the front"
expect E_list.count 4
expect total.text 2
click_point "Fendrel SETUP" E_list.header1
entry_at "Fendrel SETUP" 0
check_eq "|Loose" "$ENTRY" "the first row by category"
click_point "Fendrel SETUP" E_list.header2
entry_at "Fendrel SETUP" 2
check_eq "Food|Café Finder" "$ENTRY" "the third row by name"
shot setup-engines
click_point "Fendrel SETUP" E_list.header0
entry_at "Fendrel SETUP" 1
check_eq "Food|Café Finder" "$ENTRY" "the second row in entry order"

# Delete the Café Finder entry (row 1, read last, selected): No keeps it, Yes
# removes it.
rows_shot "Fendrel SETUP" rows-before-delete
click_control "Fendrel SETUP" Command7
BOX=$(probe box 10 | grep -v "^box.window=") || fail "no message box after Delete"
expect_state box/- main:off setup:off box
printf '%s\n' "$BOX" >"$W32_WORK/delete-box.txt"
check_eq "box.caption=Fendrel
box.text=Delete this entry ?
box.button=&Yes
box.button=&No" "$BOX" "the delete box"
probe answer "&No" >/dev/null || fail "No not clicked"
wait_until 5 eval '! probe box 0.1' || fail "the box stayed"
expect_state setup/- main:off setup
wait_until 5 eval '[ "$(rows_shot "Fendrel SETUP" rows-after-no; rows_unlike rows-after-no rows-before-delete)" = 0 ]' ||
  fail "the rows changed after No (rows-after-no.png)"
expect E_list.count 4
click_control "Fendrel SETUP" Command7
probe box 10 >/dev/null || fail "no message box after the second Delete"
probe answer "&Yes" >/dev/null || fail "Yes not clicked"
# The list is rebuilt with the row of the new last entry selected.
wait_until 5 eval 'dump "Fendrel SETUP" && [ "$(value E_list.count)" = 3 ] && [ "$(value E_list.sel)" = 2 ]' ||
  fail "the entry was not deleted, or the last row not selected: sel $(value E_list.sel)"
entry_at "Fendrel SETUP" 2
check_eq "|Loose" "$ENTRY" "the last row after Yes"
expect total.items "1|2|3"
expect total.text 2

# The start-up box, by the keyboard: its text is what is saved.
click_control "Fendrel SETUP" total
press ctrl+a
type_text 3
click_control "Fendrel SETUP" Command4
probe gone "Fendrel SETUP" 10 >/dev/null || fail "Done did not close the setup window"
lists Web "" Loose Loose ""
expect_state main/Searchstring main
wait_until 5 eval 'dump Fendrel && [ "$(value window.topmost)" = 1 ]' ||
  fail "the main window is not on top (WS_EX_TOPMOST)"
# Without help bars the strip is 1515 twips high, its help bar cut off.
expect window.rect "200 100 213 101"
# The entry last selected in the list (the new last one) is the main window's.
expect eng_combo.text Loose
# The closed boxes are as high as designed: the lists 23 pixels, the
# keyword box 24, the start-up box 21.
heights() { for name in "$@"; do read -r _ _ _ h <<<"$(value "$name.rect")"; printf '%s ' "$h"; done; }
check_eq "23 23 24 " "$(heights cat_combo eng_combo Searchstring)" "heights of the main window's boxes"
click_control Fendrel setup_button
probe wait "Fendrel SETUP" 10 >/dev/null || fail "the setup window did not open again"
dump "Fendrel SETUP"
check_eq "21 " "$(heights total)" "height of the start-up box"
click_control "Fendrel SETUP" Command4
probe gone "Fendrel SETUP" 10 >/dev/null || fail "Done did not close the setup window"
click_control Fendrel quit_button
wait_app_exit
expect_settings "$W32_DIR/fixtures/original.after-setup.ini" "$APP"
