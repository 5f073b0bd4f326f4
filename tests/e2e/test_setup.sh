#!/usr/bin/env bash
# The setup window: both options changed, the history cleared, the list
# sorted, an entry deleted, the start-up number typed, Done. The main window
# takes over the height and the lists, and the file gets it all at quit.
# After Done the keyboard is in the keyword box: typing goes there and Enter
# searches. On every page, screen readers get each control's name, role and
# description, the home-page button named after the engine shown.
source "$(dirname "$0")/lib.sh"
start_x
start_four
geometry "$MAIN"
height_with_help=$WH

open_setup
under_wm || expect_names
shot setup-about

# General tab: "Always on top" on, "Helpbars" off, clear the history.
click_point setup.SSTab1.tab1
expect_state setup/SSTab1 main:off setup
under_wm || expect_names
click_control "$SETUP" ontop
click_control "$SETUP" stat_bar
click_control "$SETUP" Mh3dCommand1
lists "Reference|Web" Web "Atlas|Beacon" Atlas ""
expect_state setup/- main:off setup
check_eq "1 0" "$(value setup.ontop.checked) $(value setup.stat_bar.checked)" "the options ticked"
shot setup-general

# Engines tab: sort by category (Reference first), delete Codex, the first row.
click_point setup.SSTab1.tab0
expect_state setup/E_list main:off setup
under_wm || expect_names
click_point setup.E_list.header1           # "Category"
wait_until 5 eval 'read_state && [ "$(value setup.E_list.row0)" = "3|Reference|Codex" ]' ||
  fail "the list is not sorted by category: $(value setup.E_list.row0)"
click_point setup.E_list.at0
shot setup-sorted
click_control "$SETUP" Command7            # "Delete"
box=$(wait_window Fendrel 10 "$MAIN") || fail "no question before deleting"
expect_state box/- main:off setup box
shot delete-question
focus "$box"
press Return                               # Yes
wait_hidden "$box"
# The rebuilt list keeps the category order: Dune (3), Atlas (1), Beacon (2).
rows_are() {
  read_state && [ "$(value setup.E_list.row0) $(value setup.E_list.row1) $(value setup.E_list.row2)" = "$1" ]
}
wait_until 5 rows_are "3|Reference|Dune 1|Web|Atlas 2|Web|Beacon" || fail "rows after deleting: $(value setup.E_list.row0) $(value setup.E_list.row1) $(value setup.E_list.row2)"
click_point setup.E_list.at2               # Beacon becomes the current entry
expect_state setup/E_list main:off setup
click_control "$SETUP" total               # the start-up box's text
press ctrl+a
type_text 3
expect_state setup/total main:off setup
shot setup-engines
click_control "$SETUP" Command4            # Done
wait_hidden "$SETUP"

# The main window lost its help bar and shows Beacon. (Staying on top is a
# request to a window manager; with none here, the saved file shows it.) The
# keyboard is in the keyword box: typed text goes there, Enter searches.
refind_main
lists "Reference|Web" Web "Atlas|Beacon" Beacon ""
expect_state main/Searchstring main
height_is() { geometry "$MAIN" && [ "$WH" = "$1" ]; }
wait_until 5 height_is $((height_with_help - 20)) ||
  fail "main window height without help bar: expected $((height_with_help - 20)), got $WH"
shot main-after-setup
type_text "one"
press Return
wait_until 10 grep -q "/beacon/?s=one" "$E2E_WORK/browser-starts.log" ||
  fail "the main window does not show the entry picked in the setup window"
lists "Reference|Web" Web "Atlas|Beacon" Beacon "one"
expect_state main/Searchstring main
# Codex is gone: the first engine of "Reference" is now Dune.
pick_line cat_combo R
lists "Reference|Web" Reference "Dune" Dune "one"
expect_state main/cat_combo main
under_wm || expect_names
# The drum of an empty history lies where the glowing one lay: the reader,
# which knows controls by their places, takes it for that one.
under_wm || expect_names_checked main setup -setup.Mh3dCommand2

click_control "$MAIN" Searchstring
press ctrl+a
type_text "two"
press Return
wait_until 10 grep -q "/dune/?q=two" "$E2E_WORK/browser-starts.log" ||
  fail "the category list was not rebuilt"
lists "Reference|Web" Reference "Dune" Dune "two|one"
expect_state main/Searchstring main

click_control "$MAIN" quit_button
wait_app_exit
expect_settings "$E2E_DIR/fixtures/four.after-setup.ini" "$APP"
