#!/usr/bin/env bash
# Neither browser installed (no App Paths entry for either): Fendrel.exe says
# so in a box at start-up, then runs; a search opens nothing and the strip
# stays usable.
source "$(dirname "$0")/lib.sh"
start_openbox
# Explorer's entry, as the prefix has it, comes back at the end.
IE_KEY="$APP_PATHS\\iexplore.exe"
"$WINE" reg export "$IE_KEY" "$(windows_path "$W32_WORK/iexplore.reg")" /y \
  >"$W32_WORK/reg.log" 2>&1 || fail "reg export: $(cat "$W32_WORK/reg.log")"
on_exit "\"$WINE\" reg import '$(windows_path "$W32_WORK/iexplore.reg")' >/dev/null 2>&1"
"$WINE" reg delete "$IE_KEY" /f >>"$W32_WORK/reg.log" 2>&1 || fail "reg delete: $(cat "$W32_WORK/reg.log")"
"$WINE" reg delete "$APP_PATHS\\netscape.exe" /f >/dev/null 2>&1 || true

APP=$W32_WORK/app
make_app "$APP" "$FENDREL_SOURCE_DIR/tests/fixtures/windows-original.ini"
(cd "$APP" && exec "$WINE" ./Fendrel.exe >>"$W32_WORK/fendrel.log" 2>&1 </dev/null) &
APP_PID=$!
own_process "$APP_PID"
BOX=$(probe box 30 | grep -v '^box.window=') || fail "no box about the missing browsers"
check_eq "box.caption=Fendrel
box.text=Both Netscape Navigator//and Internet Explorer are//not found on your computer////Fendrel will not function !
box.button=OK" "$BOX" "the box about the missing browsers"
probe answer OK >/dev/null || fail "OK not clicked"
probe wait Fendrel 15 >/dev/null || fail "the main window did not appear after the box"
wait_until 10 _main_focused || fail "the main window did not get the focus"
lists "Food|Web" Food "Café Finder" "Café Finder" "café au lait|new york"
expect_state main/Searchstring main

click_control Fendrel Searchstring
type_text "nothing"
press Return
# Nothing opens: no box, no browser, and the strip takes the next click.
lists "Food|Web" Food "Café Finder" "Café Finder" "nothing|café au lait|new york"
expect_state main/Searchstring main
probe box 0.1 >/dev/null && fail "a box after the search: $(probe box 0.1)"
xdotool search --onlyvisible --name 'Internet Explorer' >/dev/null && fail "a browser window opened"
click_control Fendrel quit_button
wait_app_exit
