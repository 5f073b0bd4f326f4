#!/usr/bin/env bash
# Searches of Fendrel.exe with the Explorer choice (no Navigator installed):
# Wine's browser object navigates to the composed address, which a server
# on 127.0.0.1 receives with the query intact; the home-page button goes
# the same way into the same browser window.
source "$(dirname "$0")/lib.sh"
start_openbox
start_recorder
APP=$W32_WORK/app
make_app "$APP"
sed "s|http://cafe\.example/|$BASE/cafe/|g" \
  "$FENDREL_SOURCE_DIR/tests/fixtures/windows-original.ini" >"$APP/fendrel.ini"
# The browser window is closed at the end, as its user would: killed, its
# program would leave its class registered for no one.
on_exit 'probe close-class IEFrame >/dev/null'

start_app "$APP"
lists "Food|Web" Food "Café Finder" "Café Finder" "café au lait|new york"
expect_state main/Searchstring main
click_control Fendrel Searchstring
type_text "new york & co"
press Return
wait_request '^GET /cafe/\?s=new\+york\+&\+co&lang=fr HTTP'
wait_until 15 eval 'xdotool search --onlyvisible --name "^Wine Internet Explorer$"' ||
  fail "no browser window"
# The browser window came to the front over the strip: back to the strip.
lists "Food|Web" Food "Café Finder" "Café Finder" "new york & co|café au lait|new york"
expect_state -/- main
xdotool windowactivate "$(window_id Fendrel)"
expect_state main/Searchstring main
click_control Fendrel img
wait_request '^GET /cafe/ HTTP'
check_eq 2 "$(grep -c '^GET /cafe' "$W32_WORK/requests.log")" "requests for the two addresses"
click_control Fendrel quit_button
wait_app_exit
