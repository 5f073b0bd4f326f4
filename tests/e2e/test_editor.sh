#!/usr/bin/env bash
# The editor: add an entry, a duplicate refused with the "ERROR" box, an
# edit, a cancelled edit; the main window and the file follow. First the
# setup window closed by the close command while the editor was open once:
# the next opening builds both anew, and the editor comes up over the two
# disabled windows. Screen readers get each control of the editor by name,
# role and description.
source "$(dirname "$0")/lib.sh"
start_x
start_four
base=http://127.0.0.1:9

open_engines() {
  open_setup
  click_point setup.SSTab1.tab0            # Engines
  expect_state setup/SSTab1 main:off setup
}
# field NAME TEXT: replaces the text of a box of the editor.
field() {
  click_control "$EDIT" "$1"
  press ctrl+a BackSpace
  [ -z "$2" ] || type_text "$2"
}
close_editor() {  # BUTTON
  click_control "$EDIT" "$1"
  wait_hidden "$EDIT"
  expect_state setup/- main:off setup
}

# Add, Cancel, the close command on the setup window; then again: the
# editor is there, active, over the disabled setup window and strip.
open_engines
open_editor Command6 "Add an entry"
close_editor Command3
close_command "$SETUP"
wait_hidden "$SETUP"
expect_state main/Searchstring main
open_engines
# The General page with the three browser choices, for the README's picture.
click_point setup.SSTab1.tab1
expect_state setup/SSTab1 main:off setup
geometry "$SETUP"
shot setup-general "$WX" "$WY" "$WW" "$WH"
click_point setup.SSTab1.tab0
expect_state setup/SSTab1 main:off setup

# Add a fifth entry.
open_editor Command6 "Add an entry"
field Text1 "Echo"
field Text2 "Web"
field h_address "$base/echo/"
field prefix_spec "$base/echo/?q="
expect_state edit/prefix_spec main:off setup:off edit
shot editor-add
close_editor Command1                      # OK

# A second "Atlas" in "Web" is refused; the editor stays open with the texts.
open_editor Command6 "Add an entry"
field Text1 "Atlas"
field Text2 "Web"
click_control "$EDIT" Command1
box=$(wait_window ERROR) || fail "no ERROR box for a duplicate"
expect_state box/- main:off setup:off edit box
shot duplicate-error
focus "$box"
press Return
wait_hidden "$box"
windows_named "Add an entry" | grep -qx "$EDIT" || fail "the editor closed after the refusal"
read_state
check_eq "Atlas Web" "$(value edit.Text1.text) $(value edit.Text2.text)" "the editor's texts after the refusal"
close_editor Command3                      # Cancel

# Edit Beacon (the second row): a new name and an advanced address.
read_state
click_point setup.E_list.at1
open_editor command3 "Edit an entry"
check_eq "Beacon" "$(value edit.Text1.text)" "the entry in the editor"
# With its logo shown: a picture box without one is a plain label to Qt.
if ! under_wm; then  # the window manager plays no part in them
  expect_names
  expect_names_checked edit
fi
field Text1 "Beacon Two"
field a_address "$base/beacon/adv"
# Main, setup and editor, and beside them the setup window's General page:
# the README's picture.
around_windows 0 "$MAIN" "$SETUP" "$EDIT"
shot three-windows-together "$BX" "$BY" "$BW" "$BH"
convert "$E2E_ARTIFACTS/three-windows-together.png" -background black -gravity east \
  -splice 16x0 "$E2E_ARTIFACTS/setup-general.png" -gravity south +append -bordercolor black -border 8 \
  "$E2E_ARTIFACTS/three-windows.png"
close_editor Command1

# Changes followed by Cancel change nothing.
open_editor command3 "Edit an entry"
field Text1 "Nope"
close_editor Command3
shot setup-after-editing

click_control "$SETUP" Command4            # Done
wait_hidden "$SETUP"
refind_main
lists "Reference|Web" Web "Atlas|Beacon Two|Echo" "Beacon Two" "older search"
expect_state main/Searchstring main
# The main window shows the edited entry, with its advanced-search button now.
click_control "$MAIN" adv_button
wait_until 10 grep -q "/beacon/adv" "$E2E_WORK/browser-starts.log" ||
  fail "the main window does not show the edited entry"

click_control "$MAIN" quit_button
wait_app_exit
expect_settings "$E2E_DIR/fixtures/four.after-editor.ini" "$APP"
