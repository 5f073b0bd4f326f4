#!/usr/bin/env bash
# From a settings file as the Windows program wrote it (CRLF, Windows-1252,
# "\logo" paths): the lists, the start-up entry and its logo; a search by
# Enter into Navigator started from the command line; quitting by the
# button, by WM_CLOSE and by Alt+F4 leaves the same file, and a run without
# changes writes it back byte for byte, also when the strip is minimized and
# then closed. A list opened and closed without a choice (Escape, a click
# outside) keeps its line, and the next search goes to its engine.
source "$(dirname "$0")/lib.sh"
start_openbox
install_navigator "$W32_WORK/Navigator"
LOGOS=$FENDREL_SOURCE_DIR/data/logo

# The fixture with the start-up entry's logo in the program's logo folder
# ("\logo\cafe.bmp"), where it was by drive letter.
sed 's/^pic=C:\\Pictures\\cafe\.bmp\r$/pic=\\logo\\cafe.bmp\r/' \
  "$FENDREL_SOURCE_DIR/tests/fixtures/windows-original.ini" >"$W32_WORK/original.ini"
grep -q $'^pic=\\\\logo\\\\cafe.bmp\r$' "$W32_WORK/original.ini" || fail "no logo path to change"

run_and_end() {  # DIR HOW
  make_app "$1" "$W32_WORK/original.ini"
  cp "$LOGOS/bing.bmp" "$1/logo/cafe.bmp"
  start_app "$1"
  lists "Food|Web" Food "Café Finder" "Café Finder" "café au lait|new york"
  expect_state main/Searchstring main
  dump Fendrel
  expect window.rect "$(value window.rect | cut -d' ' -f1-2) 213 121"
  expect cat_combo.items "Food|Web"
  expect cat_combo.text Food
  expect eng_combo.items "Café Finder"
  expect eng_combo.text "Café Finder"
  expect Searchstring.items "café au lait|new york"
  # Home and search addresses, no advanced one.
  expect img.visible 1
  expect search_button.visible 1
  expect adv_button.visible 0
  logo_shown Fendrel img "$LOGOS/bing.bmp"
  [ "$2" = button ] && shot start

  click_control Fendrel Searchstring
  type_text "new york & co"
  press Return
  navigator_started "http://cafe.example/?s=new+york+&+co&lang=fr"
  lists "Food|Web" Food "Café Finder" "Café Finder" "new york & co|café au lait|new york"
  expect_state -/- main  # (the browser may have the focus now)

  # Once is enough: another category shows its alphabetically first
  # engine. Of the two entries named Atlas the line finds the last, which
  # has no logo (the button goes blank), no prefix and no advanced address.
  if [ "$2" = button ]; then
    pick_line cat_combo W
    lists "Food|Web" Web "Atlas|Atlas" Atlas "new york & co|café au lait|new york"
    expect_state main/cat_combo main
    dump Fendrel
    expect cat_combo.text Web
    expect eng_combo.text Atlas
    expect img.visible 1
    expect search_button.visible 0
    expect adv_button.visible 0
    [ "$(pixels_unlike Fendrel img "$LOGOS/bing.bmp")" -gt 500 ] || fail "the last logo still shows"
  fi

  case $2 in
    button) click_control Fendrel quit_button ;;
    close) probe close Fendrel >/dev/null || fail "WM_CLOSE not sent" ;;
    alt-f4) press alt+F4 ;;
  esac
  wait_app_exit
  expect_settings "$W32_DIR/fixtures/original.after-quit.ini" "$1"
}

run_and_end "$W32_WORK/by-button" button
run_and_end "$W32_WORK/by-close" close
run_and_end "$W32_WORK/by-alt-f4" alt-f4

# The next start shows what was saved; a run without changes writes the
# file back byte for byte.
cp "$W32_WORK/by-close/fendrel.ini" "$W32_WORK/saved.ini"
start_app "$W32_WORK/by-close"
lists "Food|Web" Food "Café Finder" "Café Finder" "new york & co|café au lait|new york"
expect_state main/Searchstring main
dump Fendrel
logo_shown Fendrel img "$LOGOS/bing.bmp"

# The category list opened, the pointer over the other category, closed
# without a choice: by Escape, then by a click outside the list. It shows
# Food and Food's engine all along, and the next search goes to Café Finder.
# The click lands on the strip's help bar: Windows' open list holds the
# pointer and eats a click anywhere outside it, while under Wine a click on
# the desktop reaches the window manager, which takes the focus away.
for close in Escape outside; do
  click_control Fendrel cat_combo
  wait_until 15 eval 'dump Fendrel && [ -n "$(value cat_combo.line1)" ]' ||
    fail "the category list did not open (before $close)"
  read -r x y <<<"$(value cat_combo.line1)"  # Web
  xdotool mousemove "$x" "$y"
  case $close in
    Escape) press Escape ;;
    outside) click_control Fendrel Label2 ;;
  esac
  # The lists' lines read the same while the list is still open, so the
  # next click could land on an open list and close it.
  wait_until 15 eval 'dump Fendrel && [ "$(value cat_combo.dropped)" = 0 ]' ||
    fail "the category list stayed open after $close"
  expect_state main/- main
done
click_control Fendrel Searchstring
press ctrl+a
paste_text "café au lait"
press Return
navigator_started "http://cafe.example/?s=café+au+lait&lang=fr"
expect_state -/- main

# Minimized, then closed from the window manager (a task bar's close): the
# place saved is the one the strip had.
strip=$(window_id Fendrel)
xdotool windowminimize "$strip"
wait_until 10 eval 'dump Fendrel && [ "$(value window.minimized)" = 1 ]' || fail "the strip was not minimized"
wmctrl -i -c "$strip"
wait_app_exit
expect_settings "$W32_WORK/saved.ini" "$W32_WORK/by-close"
