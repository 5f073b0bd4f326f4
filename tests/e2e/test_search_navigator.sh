#!/usr/bin/env bash
# Searches and page buttons through the "NN" route: the program starts the
# user's browser (a headless chromium wrapper) with the composed address, and
# the browser requests it from the recorder with the query intact. A list
# opened and closed without a choice (Escape, or a click outside) keeps its
# line and its engines, and the next search goes to that engine.
source "$(dirname "$0")/lib.sh"
start_x
start_recorder
make_app "$E2E_WORK/app" "$E2E_DIR/fixtures/four.ini"
start_app "$E2E_WORK/app" BROWSER="$E2E_DIR/browser.sh"
lists "Reference|Web" Web "Atlas|Beacon" Atlas "older search"
expect_state main/Searchstring main
shot start

# Enter in the keyword box: blanks become "+", everything else goes as typed.
click_control "$MAIN" Searchstring
type_text "new york & co?"
press Return
wait_request '^GET /atlas/search\?q=new\+york\+&\+co\?&lang=en HTTP' >/dev/null
lists "Reference|Web" Web "Atlas|Beacon" Atlas "new york & co?|older search"
expect_state main/Searchstring main
shot searched

# The setup window closed by the close command (Alt+F4 under a window
# manager) gives the keyboard back to the keyword box: typing goes there and
# Enter searches; it does not open the setup window again.
open_setup
close_command "$SETUP"
wait_hidden "$SETUP"
expect_state main/Searchstring main
press ctrl+a
type_text "closed"
press Return
wait_request '^GET /atlas/search\?q=closed&lang=en HTTP' >/dev/null
lists "Reference|Web" Web "Atlas|Beacon" Atlas "closed|new york & co?|older search"
expect_state main/Searchstring main

# The home-page button (showing the logo) and the advanced-search button.
click_control "$MAIN" img
wait_request '^GET /atlas/ HTTP' >/dev/null
click_control "$MAIN" adv_button
wait_request '^GET /atlas/advanced HTTP' >/dev/null
expect_state main/Searchstring main

# The category list opened, the pointer over the other category, closed
# without a choice: by Escape, then by a click outside the window. It shows
# Web and Web's engines all along.
for close in Escape outside; do
  click_control "$MAIN" cat_combo
  wait_until 5 eval 'read_state && [ "$(value main.cat_combo.open)" = 1 ] && [ -n "$(value main.cat_combo.line0)" ]' ||
    fail "the category list did not open"
  read -r x y <<<"$(value main.cat_combo.line0)"  # Reference
  xdotool mousemove "$x" "$y"
  case $close in
    Escape) press Escape ;;
    outside) xdotool mousemove 900 700 click 1 ;;
  esac
  wait_until 5 eval 'read_state && [ "$(value main.cat_combo.open)" = 0 ]' ||
    fail "the category list stayed open after $close"
  expect_state main/- main
done
click_control "$MAIN" Searchstring
press ctrl+a
type_text "kept"
press Return
wait_request '^GET /atlas/search\?q=kept&lang=en HTTP' >/dev/null
lists "Reference|Web" Web "Atlas|Beacon" Atlas "kept|closed|new york & co?|older search"
expect_state main/Searchstring main

# Another category shows its alphabetically first engine; the search button searches too.
pick_line cat_combo R
lists "Reference|Web" Reference "Codex|Dune" Codex "kept|closed|new york & co?|older search"
expect_state main/cat_combo main
click_control "$MAIN" Searchstring
press ctrl+a
type_text "two  blanks"
click_control "$MAIN" search_button
wait_request '^GET /codex/find\?term=two\+\+blanks&x=1 HTTP' >/dev/null
lists "Reference|Web" Reference "Codex|Dune" Codex "two  blanks|kept|closed|new york & co?|older search"
expect_state main/Searchstring main

# An engine without home or advanced address hides those buttons. Text
# beyond the keyboard map arrives whole through the clipboard.
pick_line eng_combo D
lists "Reference|Web" Reference "Codex|Dune" Dune "two  blanks|kept|closed|new york & co?|older search"
expect_state main/eng_combo main
check_eq "0 0" "$(value main.img.visible) $(value main.adv_button.visible)" "the page buttons of Dune"
shot dune-selected
click_control "$MAIN" img  # where the hidden home-page button was
click_control "$MAIN" Searchstring
press ctrl+a
paste_text "café"
press Return
wait_request '^GET /dune/\?q=caf%C3%A9 HTTP' >/dev/null
lists "Reference|Web" Reference "Codex|Dune" Dune "café|two  blanks|kept|closed|new york & co?"
expect_state main/Searchstring main

# Every hand-off started the browser once, with the address as one argument;
# the click on the hidden button (made before the last search) started none.
check_eq 7 "$(wc -l <"$E2E_WORK/browser-starts.log")" "browser starts"
grep -q " $BASE/atlas/search?q=new+york+&+co?&lang=en\$" "$E2E_WORK/browser-starts.log" ||
  fail "the browser was not given the composed address as one argument"
