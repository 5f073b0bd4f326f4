#!/usr/bin/env bash
# The editor: add an entry, a duplicate refused with the "ERROR" box, an
# edit, a cancelled edit; the main window and the file follow.
source "$(dirname "$0")/lib.sh"
start_x
export E2E_BROWSER_FETCH=0
app=$E2E_WORK/app
make_app "$app" "$E2E_DIR/fixtures/four.ini"
start_app "$app" BROWSER="$E2E_DIR/browser.sh"
base=http://127.0.0.1:9

click_twips "$MAIN" 495 705 570 435        # setup_button
SETUP=$(wait_window "Fendrel SETUP") || fail "the setup window did not open"
click "$SETUP" 36 13                       # Engines tab

# field EDITOR LEFT TOP WIDTH TEXT: replaces the text of a box of the editor's panel.
field() {
  click_twips "$1" "$2" $(($3 + 105)) "$4" 285
  press ctrl+a BackSpace
  [ -z "$5" ] || type_text "$5"
}
open_editor() {  # BUTTON-TOP TITLE
  click_twips "$SETUP" 3675 "$1" 960 330
  EDIT=$(wait_window "$2") || fail "the editor did not open as '$2'"
}

# Add a fifth entry.
open_editor 1365 "Add an entry"
field "$EDIT" 1365 105 1485 "Echo"
field "$EDIT" 1365 420 1485 "Web"
field "$EDIT" 1365 945 3165 "$base/echo/"
field "$EDIT" 1365 1785 3165 "$base/echo/?q="
shot editor-add
click_twips "$EDIT" 2835 3360 855 330      # OK
wait_hidden "$EDIT"

# A second "Atlas" in "Web" is refused; the editor stays open with the texts.
open_editor 1365 "Add an entry"
field "$EDIT" 1365 105 1485 "Atlas"
field "$EDIT" 1365 420 1485 "Web"
click_twips "$EDIT" 2835 3360 855 330
box=$(wait_window ERROR) || fail "no ERROR box for a duplicate"
shot duplicate-error
focus "$box"
press Return
wait_hidden "$box"
windows_named "Add an entry" | grep -qx "$EDIT" || fail "the editor closed after the refusal"
click_twips "$EDIT" 3780 3360 855 330      # Cancel
wait_hidden "$EDIT"

# Edit Beacon (the second row): a new name and an advanced address.
click "$SETUP" 40 72
open_editor 840 "Edit an entry"
field "$EDIT" 1365 105 1485 "Beacon Two"
field "$EDIT" 1365 1365 3165 "$base/beacon/adv"
shot three-windows  # main, setup and editor, for the README
click_twips "$EDIT" 2835 3360 855 330
wait_hidden "$EDIT"

# Changes followed by Cancel change nothing.
open_editor 840 "Edit an entry"
field "$EDIT" 1365 105 1485 "Nope"
click_twips "$EDIT" 3780 3360 855 330
wait_hidden "$EDIT"
shot setup-after-editing

click_twips "$SETUP" 3675 3360 960 330     # Done
wait_hidden "$SETUP"
refind_main
# The main window shows the edited entry, with its advanced-search button now.
click_twips "$MAIN" 1995 705 540 435
wait_until 10 grep -q "/beacon/adv" "$E2E_WORK/browser-starts.log" ||
  fail "the main window does not show the edited entry"

click_twips "$MAIN" 0 705 510 435
wait_app_exit
expect_settings "$E2E_DIR/fixtures/four.after-editor.ini" "$app"
