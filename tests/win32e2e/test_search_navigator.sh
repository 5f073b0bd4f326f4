#!/usr/bin/env bash
# Searches of Fendrel.exe with the Navigator choice: by Enter into a running
# Navigator's DDE open-URL service (the exact item), the home-page button
# the same way; with no service, Navigator started from the command line
# with the address as its one argument. After the setup window closes, by
# Done or by the close command, the keyboard is in the keyword box: typing
# goes there and Enter searches. Then the setup window chooses the default
# browser, and a search starts the program registered for web addresses.
source "$(dirname "$0")/lib.sh"
start_openbox
install_navigator "$W32_WORK/Navigator"
APP=$W32_WORK/app
make_app "$APP" "$FENDREL_SOURCE_DIR/tests/fixtures/windows-original.ini"

# The open-URL service of a running Navigator.
"$WINE" "${FENDREL_DDE_SERVER:?}" answer "$(windows_path "$W32_WORK/dde.log")" \
  "$(windows_path "$W32_WORK/dde.ready")" >/dev/null 2>&1 </dev/null &
DDE_PID=$!
own_process "$DDE_PID"
wait_until 20 test -f "$W32_WORK/dde.ready" || fail "the DDE server did not start"

install_default_browser "$W32_WORK/Default"
start_app "$APP"
lists "Food|Web" Food "Café Finder" "Café Finder" "café au lait|new york"
expect_state main/Searchstring main
expect_names Fendrel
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
lists "Food|Web" Food "Café Finder" "Café Finder" "new york & co|café au lait|new york"
expect_state main/- main

# The setup window closed by Done, then by the close command (Alt+F4):
# typed keys go to the keyword box and Enter searches; it does not click the
# setup button, which would open the setup window again.
dde_request() {  # KEYWORDS
  wait_until 15 grep -q '^request ' "$W32_DIR_LOG" ||
    fail "no DDE request for $1; the program shows: $(probe state | head -3 | tr '\n' ' ')"
  check_eq "request \"http://cafe.example/?s=$1&lang=fr\",,0xFFFFFFFF,0x0" \
    "$(grep '^request' "$W32_DIR_LOG" | tr -d '\r')" "the DDE item after the setup window"
  : >"$W32_DIR_LOG"
}
W32_DIR_LOG=$W32_WORK/dde.log
history="new york & co|café au lait|new york"
for close in Done:done alt+F4:close; do
  word=${close#*:} close=${close%:*}
  : >"$W32_DIR_LOG"
  click_control Fendrel setup_button
  probe wait "Fendrel SETUP" 10 >/dev/null || fail "the setup window did not open"
  expect_state setup/- main:off setup
  case $close in
    Done) click_control "Fendrel SETUP" Command4 ;;
    alt+F4) press alt+F4 ;;
  esac
  probe gone "Fendrel SETUP" 10 >/dev/null || fail "$close did not close the setup window"
  expect_state main/Searchstring main
  press ctrl+a
  type_text "after $word"
  press Return
  dde_request "after+$word"
  history="after $word|$history"
  lists "Food|Web" Food "Café Finder" "Café Finder" "$history"
  expect_state main/Searchstring main
done

# No service: Navigator is started with the address.
kill "$DDE_PID"
wait_until 10 _dead "$DDE_PID" || fail "the DDE server did not end"
click_control Fendrel Searchstring
press ctrl+a
type_text "two  blanks"
press Return
navigator_started "http://cafe.example/?s=two++blanks&lang=fr"
lists "Food|Web" Food "Café Finder" "Café Finder" "two  blanks|after close|after done|new york & co|café au lait"
expect_state -/- main

# The default browser chosen in the setup window: the address goes whole to
# the registered program, and the file keeps the choice.
click_control Fendrel setup_button
probe wait "Fendrel SETUP" 10 >/dev/null || fail "the setup window did not open"
expect_state setup/- main:off setup
pick_tab "Fendrel SETUP" SSTab1 1
wait_until 5 eval 'dump "Fendrel SETUP" && [ "$(value Option3.visible)" = 1 ]' ||
  fail "the General tab did not come to the front"
expect Option2.checked 1
expect Option3.enabled 1
click_control "Fendrel SETUP" Option3
wait_until 5 eval 'dump "Fendrel SETUP" && [ "$(value Option3.checked)" = 1 ]' ||
  fail "Default browser was not chosen"
expect Option2.checked 0
click_control "Fendrel SETUP" Command4
probe gone "Fendrel SETUP" 10 >/dev/null || fail "Done did not close the setup window"
expect_state main/Searchstring main
press ctrl+a
type_text "deep sea"
press Return
NAVIGATOR_DIR=$W32_WORK/Default navigator_started "http://cafe.example/?s=deep+sea&lang=fr"
test ! -e "$NAVIGATOR_DIR/argv.bin" || fail "Navigator was started too"
click_control Fendrel quit_button
wait_app_exit
grep -q '^browser=DEFAULT' "$APP/fendrel.ini" ||
  fail "the choice was not saved: $(grep '^browser' "$APP/fendrel.ini")"
