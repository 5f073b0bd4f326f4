#!/usr/bin/env bash
# Searches of Fendrel.exe with the Navigator choice: by Enter into a running
# Navigator's DDE open-URL service (the exact item), the home-page button
# the same way; with no service, Navigator started from the command line
# with the address as its one argument.
source "$(dirname "$0")/lib.sh"
start_wm
install_navigator "$W32_WORK/Navigator"
APP=$W32_WORK/app
make_app "$APP" "$FENDREL_SOURCE_DIR/tests/fixtures/windows-original.ini"

# The open-URL service of a running Navigator.
"$WINE" "${FENDREL_DDE_SERVER:?}" answer "$(windows_path "$W32_WORK/dde.log")" \
  "$(windows_path "$W32_WORK/dde.ready")" >/dev/null 2>&1 </dev/null &
DDE_PID=$!
W32_PIDS+=("$DDE_PID")
wait_until 20 test -f "$W32_WORK/dde.ready" || fail "the DDE server did not start"

start_app "$APP"
dump Fendrel
expect eng_combo.text "Café Finder"
click_control Fendrel Searchstring
type_text "new york & co"
press Return
wait_until 15 grep -q '^request ' "$W32_WORK/dde.log" || fail "no DDE request: $(cat "$W32_WORK/dde.log")"
check_eq 'connect WWW_OpenUrl
request "http://cafe.example/?s=new+york+&+co&lang=fr",,0xFFFFFFFF,0x0' \
  "$(grep -v '^disconnect' "$W32_WORK/dde.log" | tr -d '\r')" "the DDE conversation"
: >"$W32_WORK/dde.log"
click_control Fendrel img
wait_until 15 grep -q '^request ' "$W32_WORK/dde.log" || fail "no DDE request for the home page"
check_eq 'request "http://cafe.example/",,0xFFFFFFFF,0x0' \
  "$(grep '^request' "$W32_WORK/dde.log" | tr -d '\r')" "the home page's DDE item"
test ! -e "$NAVIGATOR_DIR/argv.bin" || fail "Navigator was started although its service answered"

# No service: Navigator is started with the address.
kill "$DDE_PID"
wait_until 10 _dead "$DDE_PID" || fail "the DDE server did not end"
click_control Fendrel Searchstring
press ctrl+a
type_text "two  blanks"
press Return
navigator_started "http://cafe.example/?s=two++blanks&lang=fr"
click_control Fendrel quit_button
wait_app_exit
