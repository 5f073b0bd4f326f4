#!/usr/bin/env bash
# The editor of Fendrel.exe over the setup window: editing an entry, adding
# one with a logo from the picker, the duplicate "ERROR" box that keeps what
# was typed and picked, cancelling; the main window shows the new entry
# after Done and fendrel.ini keeps it all (Windows-1252 included). Then
# "Always on top" ticked, Done, and unticked, Done: the strip, the setup
# window and the editor it owns are none of them on top.
source "$(dirname "$0")/lib.sh"
start_openbox
APP=$W32_WORK/app
make_app "$APP" "$FENDREL_SOURCE_DIR/tests/fixtures/windows-original.ini"
start_app "$APP"
SETUP="Fendrel SETUP"
lists "Food|Web" Food "Café Finder" "Café Finder" "café au lait|new york"
expect_state main/Searchstring main

click_control Fendrel setup_button
probe wait "$SETUP" 10 >/dev/null || fail "the setup window did not open"
expect_state setup/- main:off setup
pick_tab "$SETUP" SSTab1 0
wait_until 5 eval 'dump "$SETUP" && [ "$(value E_list.visible)" = 1 ]' ||
  fail "the Engines tab did not come to the front"

# Edit the second entry.
click_point "$SETUP" E_list.at1
wait_until 5 eval 'dump "$SETUP" && [ "$(value E_list.sel)" = 1 ]' || fail "row 2 not selected"
click_control "$SETUP" command3
probe wait "Edit an entry" 10 >/dev/null || fail "the editor did not open to edit"
expect_state edit/Text1 main:off setup:off edit
dump "$SETUP"
expect window.enabled 0
dump "Edit an entry"
expect Text1.text "Café Finder"
expect Text2.text Food
expect h_address.text "http://cafe.example/"
expect a_address.text ""
expect prefix_spec.text "http://cafe.example/?s="
expect suffix_spec.text "&lang=fr"
expect pic_path.text 'C:\Pictures\cafe.bmp'
sleep 0.3
shot three-windows

click_control "Edit an entry" Text1
press End
type_text " Guide"
click_control "Edit an entry" Command1
probe gone "Edit an entry" 10 >/dev/null || fail "OK did not close the editor"
expect_state setup/- main:off setup
wait_until 5 eval 'dump "$SETUP" && [ "$(value window.enabled)" = 1 ]' ||
  fail "the setup window was not enabled again"
entry_at "$SETUP" 1
check_eq "Food|Café Finder Guide" "$ENTRY" "the edited row"

# Add: a name and category another entry has is refused, the texts stay.
click_control "$SETUP" Command6
probe wait "Add an entry" 10 >/dev/null || fail "the editor did not open to add"
expect_state edit/Text1 main:off setup:off edit
dump "Add an entry"
expect Text1.text ""
expect pic_path.text ""
click_control "Add an entry" Text1
type_text Atlas
click_control "Add an entry" Text2
type_text Web
click_control "Add an entry" h_address
type_text "http://zeta.example/"
# The logo picker opens on the program's logo folder; the path it gives is
# absolute (the settings file gets it as "\logo\google.bmp", a path under
# the program's folder).
click_control "Add an entry" Command4
wait_until 10 eval '[ "$(probe box 0.1 | grep "^box.caption=")" = "box.caption=Choose Picture" ]' ||
  fail "the logo picker did not open"
type_text google.bmp
press Return
wait_until 10 eval 'dump "Add an entry" && [ -n "$(value pic_path.text)" ]' ||
  fail "the picker gave no path"
LOGO_PATH="$(windows_path "$APP")\logo\google.bmp"
expect pic_path.text "$LOGO_PATH"
click_control "Add an entry" Command1
BOX=$(probe box 10 | grep -v "^box.window=") || fail "no box for a duplicate entry"
expect_state box/- main:off setup:off edit:off box
check_eq "box.caption=ERROR
box.text=Duplicate name/category detected.////       Please Correct.
box.button=OK" "$BOX" "the duplicate box"
probe answer OK >/dev/null || fail "OK not clicked"
wait_until 5 eval '! probe box 0.1' || fail "the box stayed"
expect_state edit/- main:off setup:off edit
dump "Add an entry"
expect Text1.text Atlas
expect Text2.text Web
expect h_address.text "http://zeta.example/"
expect pic_path.text "$LOGO_PATH"
click_control "Add an entry" Text1
press ctrl+a
paste_text "Zéta"  # beyond the keyboard map: through the clipboard
click_control "Add an entry" Command1
probe gone "Add an entry" 10 >/dev/null || fail "OK did not close the editor"
expect_state setup/- main:off setup
wait_until 5 eval 'dump "$SETUP" && [ "$(value E_list.count)" = 5 ] && [ "$(value E_list.sel)" = 4 ]' ||
  fail "the new entry is not the selected fifth row: $(value E_list.count) rows, row $(value E_list.sel)"
entry_at "$SETUP" 4
check_eq "Web|Zéta" "$ENTRY" "the added row"

# Cancel changes nothing.
click_control "$SETUP" Command6
probe wait "Add an entry" 10 >/dev/null || fail "the editor did not open again"
click_control "Add an entry" Text1
type_text Dropped
click_control "Add an entry" Command3
probe gone "Add an entry" 10 >/dev/null || fail "Cancel did not close the editor"
wait_until 5 eval 'dump "$SETUP" && [ "$(value window.enabled)" = 1 ]' ||
  fail "the setup window was not enabled again"
expect E_list.count 5
expect E_list.sel 4

click_control "$SETUP" Command4
probe gone "$SETUP" 10 >/dev/null || fail "Done did not close the setup window"
lists "Food|Web" Web "Atlas|Atlas|Zéta" Zéta "café au lait|new york"
expect_state main/Searchstring main
dump Fendrel
expect eng_combo.text Zéta

# "Always on top" on, Done; off, Done; then Add: no window of the program
# stays on top.
topmost() { read_state && [ "$(state_value topmost)" = "$1" ]; }
for tick in on off; do
  click_control Fendrel setup_button
  probe wait "$SETUP" 10 >/dev/null || fail "the setup window did not open (on top $tick)"
  expect_state setup/- main:off setup
  pick_tab "$SETUP" SSTab1 1
  click_control "$SETUP" ontop
  click_control "$SETUP" Command4
  probe gone "$SETUP" 10 >/dev/null || fail "Done did not close the setup window"
  expect_state main/Searchstring main
  [ $tick = on ] && { wait_until 5 topmost main || fail "the strip is not on top: $(state_value topmost)"; }
done
wait_until 5 topmost "" || fail "on top after unticking: $(state_value topmost)"
click_control Fendrel setup_button
probe wait "$SETUP" 10 >/dev/null || fail "the setup window did not open"
pick_tab "$SETUP" SSTab1 0
click_control "$SETUP" Command6
probe wait "Add an entry" 10 >/dev/null || fail "the editor did not open to add"
expect_state edit/Text1 main:off setup:off edit
topmost "" || fail "windows on top after \"Always on top\" was turned off: $(state_value topmost)"
click_control "Add an entry" Command3
probe gone "Add an entry" 10 >/dev/null || fail "Cancel did not close the editor"
expect_state setup/- main:off setup
click_control "$SETUP" Command4
probe gone "$SETUP" 10 >/dev/null || fail "Done did not close the setup window"
expect_state main/Searchstring main
click_control Fendrel quit_button
wait_app_exit
expect_settings "$W32_DIR/fixtures/original.after-editor.ini" "$APP"
