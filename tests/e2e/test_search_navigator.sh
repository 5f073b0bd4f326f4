#!/usr/bin/env bash
# Searches and page buttons through the "NN" route: the program starts the
# user's browser (a headless chromium wrapper) with the composed address, and
# the browser requests it from the recorder with the query intact.
source "$(dirname "$0")/lib.sh"
start_x
start_recorder
make_app "$E2E_WORK/app" "$E2E_DIR/fixtures/four.ini"
start_app "$E2E_WORK/app" BROWSER="$E2E_DIR/browser.sh"
shot start

# Enter in the keyword box: blanks become "+", everything else goes as typed.
click_twips "$MAIN" 0 330 3105 360
type_text "new york & co?"
press Return
wait_request '^GET /atlas/search\?q=new\+york\+&\+co\?&lang=en HTTP' >/dev/null
shot searched

# The home-page button (showing the logo) and the advanced-search button.
click_twips "$MAIN" 1050 705 960 435
wait_request '^GET /atlas/ HTTP' >/dev/null
click_twips "$MAIN" 1995 705 540 435
wait_request '^GET /atlas/advanced HTTP' >/dev/null

# Another category shows its alphabetically first engine; the search button searches too.
pick_line cat_combo R
click_twips "$MAIN" 0 330 3105 360
press ctrl+a
type_text "two  blanks"
click_twips "$MAIN" 2520 705 570 435
wait_request '^GET /codex/find\?term=two\+\+blanks&x=1 HTTP' >/dev/null

# An engine without home or advanced address hides those buttons.
pick_line eng_combo D
shot dune-selected
click_twips "$MAIN" 1050 705 960 435  # where the hidden home-page button was
click_twips "$MAIN" 0 330 3105 360
press ctrl+a
type_text "caf"
press eacute Return
wait_request '^GET /dune/\?q=caf%C3%A9 HTTP' >/dev/null

# Every hand-off started the browser once, with the address as one argument;
# the click on the hidden button (made before the last search) started none.
check_eq 5 "$(wc -l <"$E2E_WORK/browser-starts.log")" "browser starts"
grep -q " $BASE/atlas/search?q=new+york+&+co?&lang=en\$" "$E2E_WORK/browser-starts.log" ||
  fail "the browser was not given the composed address as one argument"
