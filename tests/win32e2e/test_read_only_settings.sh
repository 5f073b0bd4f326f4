#!/usr/bin/env bash
# A read-only fendrel.ini: quitting after a change shows the failed-save box
# naming the file; "Quit without saving" ends the program and the old file
# stays byte for byte.
source "$(dirname "$0")/lib.sh"
start_openbox
install_navigator "$W32_WORK/Navigator"
APP=$W32_WORK/app
make_app "$APP" "$FENDREL_SOURCE_DIR/tests/fixtures/windows-original.ini"
"$WINE" attrib +r "$(windows_path "$APP/fendrel.ini")" >"$W32_WORK/attrib.log" 2>&1 ||
  fail "attrib: $(cat "$W32_WORK/attrib.log")"
on_exit "chmod u+w '$APP/fendrel.ini' 2>/dev/null"
start_app "$APP"
lists "Food|Web" Food "Café Finder" "Café Finder" "café au lait|new york"
expect_state main/Searchstring main

# A search changes the history, so there is something to save.
click_control Fendrel Searchstring
type_text "new york & co"
press Return
navigator_started "http://cafe.example/?s=new+york+&+co&lang=fr"
lists "Food|Web" Food "Café Finder" "Café Finder" "new york & co|café au lait|new york"
expect_state -/- main
click_control Fendrel quit_button
BOX=$(probe box 15) || fail "no box about the failed save"
MAIN_LISTS=
expect_state box/- main:off box
printf '%s\n' "$BOX" >"$W32_WORK/save-box.txt"
check_eq "box.caption=Fendrel" "$(grep '^box.caption=' <<<"$BOX")" "the box's title"
grep -qF "box.text=Fendrel could not save its settings to//$(windows_path "$APP/fendrel.ini")//" \
  <<<"$BOX" || fail "the box does not name the file: $BOX"
grep -q '^box.text=.*read-only' <<<"$BOX" || fail "the box does not say why: $BOX"
check_eq "box.button=&Retry
box.button=Quit without saving" "$(grep '^box.button=' <<<"$BOX")" "the box's buttons"
# Retry meets the same file and asks again, in a new box.
probe answer "&Retry" >/dev/null || fail "Retry not clicked"
first=$(grep '^box.window=' <<<"$BOX")
wait_until 10 eval 'BOX=$(probe box 0.1) && [ "$(grep "^box.window=" <<<"$BOX")" != "$first" ]' ||
  fail "no new box after a failed retry"
grep -qx 'box.button=Quit without saving' <<<"$BOX" || fail "the second box: $BOX"
probe answer "Quit without saving" >/dev/null || fail "Quit without saving not clicked"
wait_app_exit
expect_settings "$FENDREL_SOURCE_DIR/tests/fixtures/windows-original.ini" "$APP"
