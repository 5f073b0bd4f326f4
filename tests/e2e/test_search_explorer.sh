#!/usr/bin/env bash
# The "IE" route: the program hands the address to the desktop's URL opener
# (xdg-open), redirected here to the same headless browser and recorder.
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
