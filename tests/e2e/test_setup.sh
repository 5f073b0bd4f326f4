#!/usr/bin/env bash
# The setup window: both options changed, the history cleared, the list
# sorted, an entry deleted, the start-up number typed, Done. The main window
# takes over the height and the lists, and the file gets it all at quit.
source "$(dirname "$0")/lib.sh"
start_x
export E2E_BROWSER_FETCH=0
app=$E2E_WORK/app
make_app "$app" "$E2E_DIR/fixtures/four.ini"
start_app "$app" BROWSER="$E2E_DIR/browser.sh"
geometry "$MAIN"
height_with_help=$WH

click_twips "$MAIN" 495 705 570 435  # setup_button
SETUP=$(wait_window "Fendrel SETUP") || fail "the setup window did not open"
shot setup-about

# General tab: "Always on top" on, "Helpbars" off, clear the history.
click "$SETUP" 108 13
click_twips "$SETUP" 630 2205 1485 225    # ontop
click_twips "$SETUP" 630 2520 1170 225    # stat_bar
click_twips "$SETUP" 3570 945 540 540     # Mh3dCommand1
shot setup-general

# Engines tab: sort by category (Reference first), delete Codex, the first row.
click "$SETUP" 36 13
click "$SETUP" 84 42                      # "Category" header
row_y() { echo $((59 + 13 * $1)); }
click "$SETUP" 40 "$(row_y 0)"
shot setup-sorted
click_twips "$SETUP" 3675 1890 960 330    # Command7 "Delete"
box=$(wait_window Fendrel 10 "$MAIN") || fail "no question before deleting"
shot delete-question
focus "$box"
press Return                               # Yes
wait_hidden "$box"
# The rebuilt list keeps the category order: Dune (3), Atlas (1), Beacon (2).
click "$SETUP" 40 "$(row_y 2)"             # Beacon becomes the current entry
click_twips "$SETUP" 3750 2685 750 315     # the start-up box's text
press ctrl+a
type_text 3
shot setup-engines
click_twips "$SETUP" 3675 3360 960 330     # Done
wait_hidden "$SETUP"

# The main window lost its help bar and shows Beacon. (Staying on top is a
# request to a window manager; with none here, the saved file shows it.)
refind_main
height_is() { geometry "$MAIN" && [ "$WH" = "$1" ]; }
wait_until 5 height_is $((height_with_help - 20)) ||
  fail "main window height without help bar: expected $((height_with_help - 20)), got $WH"
shot main-after-setup
click_twips "$MAIN" 0 330 3105 360
type_text "one"
press Return
wait_until 10 grep -q "/beacon/?s=one" "$E2E_WORK/browser-starts.log" ||
  fail "the main window does not show the entry picked in the setup window"
# Codex is gone: the first engine of "Reference" is now Dune.
pick_line cat_combo R
click_twips "$MAIN" 0 330 3105 360
press ctrl+a
type_text "two"
press Return
wait_until 10 grep -q "/dune/?q=two" "$E2E_WORK/browser-starts.log" ||
  fail "the category list was not rebuilt"

click_twips "$MAIN" 0 705 510 435
wait_app_exit
expect_settings "$E2E_DIR/fixtures/four.after-setup.ini" "$app"
