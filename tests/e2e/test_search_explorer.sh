#!/usr/bin/env bash
# The "IE" route: the program hands the address to the desktop's URL opener
# (xdg-open), redirected here to the same headless browser and recorder.
# Then the setup window chooses the default browser, the desktop's handler
# too: the next search goes there, and the file keeps the choice.
source "$(dirname "$0")/lib.sh"
start_x
start_recorder

# A desktop whose http(s) handler is the test browser.
apps=$HOME/.local/share/applications
mkdir -p "$apps"
cat >"$apps/fendrel-test-browser.desktop" <<DESKTOP
[Desktop Entry]
Type=Application
Name=Test browser
Exec=$E2E_DIR/browser.sh %u
MimeType=x-scheme-handler/http;x-scheme-handler/https;
NoDisplay=true
DESKTOP
xdg-mime default fendrel-test-browser.desktop x-scheme-handler/http x-scheme-handler/https
check_eq fendrel-test-browser.desktop "$(xdg-mime query default x-scheme-handler/http)" \
  "the desktop's http handler"

make_app "$E2E_WORK/app" "$E2E_DIR/fixtures/four.ini"
sed -i 's/^browser=NN/browser=IE/' "$E2E_WORK/app/fendrel.ini"
start_app "$E2E_WORK/app"
lists "Reference|Web" Web "Atlas|Beacon" Atlas "older search"
expect_state main/Searchstring main

click_control "$MAIN" Searchstring
type_text "new york"
press Return
wait_request '^GET /atlas/search\?q=new\+york&lang=en HTTP' >/dev/null
lists "Reference|Web" Web "Atlas|Beacon" Atlas "new york|older search"
expect_state main/Searchstring main
click_control "$MAIN" adv_button
wait_request '^GET /atlas/advanced HTTP' >/dev/null
expect_state main/Searchstring main
shot searched
check_eq 2 "$(wc -l <"$E2E_WORK/browser-starts.log")" "browser starts through the URL opener"
# Where an address goes owes nothing to a window manager: the rest runs
# without one only.
under_wm && exit 0

open_setup
click_point setup.SSTab1.tab1
expect_state setup/SSTab1 main:off setup
check_eq "1 0 1" "$(value setup.Option1.checked) $(value setup.Option3.checked) $(value setup.Option3.enabled)" \
  "Internet Explorer chosen, the default browser offered"
click_control "$SETUP" Option3
wait_until 5 eval 'read_state && [ "$(value setup.Option3.checked)" = 1 ]' ||
  fail "the default browser was not chosen"
check_eq 0 "$(value setup.Option1.checked)" "Internet Explorer still chosen"
click_control "$SETUP" Command4
wait_hidden "$SETUP"
expect_state main/Searchstring main
press ctrl+a
type_text "deep sea"
press Return
wait_request '^GET /atlas/search\?q=deep\+sea&lang=en HTTP' >/dev/null
check_eq 3 "$(wc -l <"$E2E_WORK/browser-starts.log")" "browser starts through the URL opener"
click_control "$MAIN" quit_button
wait_app_exit
grep -qx 'browser=DEFAULT' "$E2E_WORK/app/fendrel.ini" ||
  fail "the choice was not saved: $(grep '^browser' "$E2E_WORK/app/fendrel.ini")"
