# Harness of Fendrel.exe's end-to-end scenarios under Wine, sourced by each
# test_*.sh. The Wine suite gives the display and the prefix; a scenario
# starts openbox on that display for its own duration, lays out a program
# folder (Fendrel.exe, fendrel.ini, logo/), drives the program with real
# input (xdotool) and looks into it with the probe. What the Linux suite's
# harness does too (waiting, clean-up, openbox, input, the recorder of
# browser requests) is in tests/support/scenario.sh.
#
# Environment (set by ctest and the suite): FENDREL_EXE, FENDREL_PROBE,
# FENDREL_DDE_SERVER, FENDREL_ARGV_RECORDER, FENDREL_SOURCE_DIR, FENDREL_WINE,
# FENDREL_ARTIFACTS, DISPLAY, WINEPREFIX. W32_KEEP=1 keeps the work folder.
set -euo pipefail

W32_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$W32_DIR/../support/scenario.sh"
: "${FENDREL_EXE:?}" "${FENDREL_PROBE:?}" "${FENDREL_SOURCE_DIR:?}" "${FENDREL_WINE:?}"
: "${DISPLAY:?run under tests/win32/run-wine-suite.sh}" "${WINEPREFIX:?}"
W32_NAME=$(basename "$0" .sh)
scenario_begin "$W32_NAME" \
  "${FENDREL_ARTIFACTS:-${TMPDIR:-/tmp}/fendrel-win32e2e-artifacts}/$W32_NAME" "${W32_KEEP:-0}"
W32_WORK=$SCENARIO_WORK
W32_ARTIFACTS=$SCENARIO_ARTIFACTS

APP_PID=
# The main window, by its caption: what click_control takes.
MAIN=Fendrel
WINE=$FENDREL_WINE
# Each scenario starts openbox on the suite's display for its own duration
# (start_openbox): the suite's other tests run without a window manager.

# probe ARGS...: the probe's output, without Windows' line ends. Never
# through a pipe: a program Wine starts may keep it open.
probe() {
  "$WINE" "$FENDREL_PROBE" "$@" >"$W32_WORK/probe.out" 2>/dev/null </dev/null || return 1
  tr -d '\r' <"$W32_WORK/probe.out"
}

# dump CAPTION: reads the window into DUMP (fails when it is not shown).
dump() {
  DUMP=$(probe dump "$1") || fail "no window '$1' to read"
  printf '%s\n' "$DUMP" >"$W32_WORK/dump-$(tr -c 'A-Za-z0-9\n' _ <<<"$1" | head -1).txt"
}
# value NAME.PROPERTY: from the last dump.
value() { awk -v key="$1=" 'index($0, key) == 1 { print substr($0, length(key) + 1); exit }' <<<"$DUMP"; }
expect() {  # NAME.PROPERTY EXPECTED
  check_eq "$2" "$(value "$1")" "$1"
}

# --- what the user sees of the program as a whole ----------------------------

# read_state: the probe's state (active window, focus, shown windows, the
# main window's lists) into STATE; state_value KEY reads it.
read_state() { STATE=$(probe state); }

# read_names CAPTION...: what screen readers get of every control of those
# windows, through the system's accessibility interface, and the main
# window's lists, into NAMES (see expect_names).
read_names() {
  local caption
  NAMES=$(probe state) || return 1
  for caption in "$@"; do NAMES+=$'\n'$(probe names "$caption") || return 1; done
}
NAMES_SYSTEM=msaa

# make_app DIR [INI]: the program's own folder: Fendrel.exe, logo/ and
# fendrel.ini (INI as it is, else the shipped one).
make_app() {
  mkdir -p "$1"
  cp "$FENDREL_EXE" "$1/Fendrel.exe"
  cp -r "$FENDREL_SOURCE_DIR/data/logo" "$1/logo"
  cp "${2:-$FENDREL_SOURCE_DIR/data/fendrel.ini}" "$1/fendrel.ini"
}

# start_app DIR: starts Fendrel.exe there and waits for its main window.
start_app() {
  (cd "$1" && exec "$WINE" ./Fendrel.exe >>"$W32_WORK/fendrel.log" 2>&1 </dev/null) &
  APP_PID=$!
  own_process "$APP_PID"
  probe wait Fendrel 30 >/dev/null || fail "the main window did not appear"
  # The window manager maps and focuses it before any input.
  wait_until 10 _main_focused || fail "the main window did not get the focus"
}
_main_focused() { dump Fendrel && [ "$(value window.foreground)" = 1 ]; }

# The system's double-click rule, for the shared click_at.
double_click_rule() {
  local rule
  rule=$(probe double-click) || return 1
  printf '%s %s\n' "$(awk -F= '$1 == "double_click.time" { print $2 }' <<<"$rule")" \
    "$(awk -F= '$1 == "double_click.size" { print $2 }' <<<"$rule")"
}

# window_id TITLE: the X window of the shown window titled TITLE. xdotool's
# search fails outright when a window it looks at goes away meanwhile (a
# browser's, just after a search), so it is asked again.
window_id() {
  local title=$1 id=
  wait_until 10 eval 'id=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -1) && [ -n "$id" ]' ||
    fail "no window \"$title\" is shown"
  echo "$id"
}

# click_control CAPTION NAME: a real click in the middle of a control.
click_control() {
  dump "$1"
  local rect
  rect=$(value "$2.rect")
  [ -n "$rect" ] || fail "no control $2 in '$1'"
  read -r x y w h <<<"$rect"
  click_at $((x + w / 2)) $((y + h / 2))
}
# colours_in CAPTION NAME: how many colours the control shows on the screen.
colours_in() {
  dump "$1"
  local x y w h
  read -r x y w h <<<"$(value "$2.rect")"
  shot "$2-face" "$x" "$y" "$w" "$h"
  convert "$W32_ARTIFACTS/$2-face.png" -format '%k' info:
}

# expect_settings EXPECTED DIR: DIR/fendrel.ini equals EXPECTED byte for byte.
expect_settings() {
  cmp -s "$1" "$2/fendrel.ini" || {
    diff -u <(tr '\r' '~' <"$1" | iconv -f WINDOWS-1252 -t UTF-8) \
      <(tr '\r' '~' <"$2/fendrel.ini" | iconv -f WINDOWS-1252 -t UTF-8) \
      >"$W32_WORK/settings-diff.log" || true
    fail "$2/fendrel.ini differs from $(basename "$1") (CR shown as ~):
$(cat "$W32_WORK/settings-diff.log")"
  }
}

# windows_path PATH: the path as Windows programs under Wine name it.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

APP_PATHS='HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\App Paths'
# install_navigator DIR: the argument recorder installed as Navigator (its
# App Paths entry, as a browser's installer leaves it), until the scenario
# ends. It notes each start in DIR/argv.bin.
install_navigator() {
  mkdir -p "$1"
  cp "${FENDREL_ARGV_RECORDER:?}" "$1/netscape.exe"
  "$WINE" reg add "$APP_PATHS\\netscape.exe" /ve /t REG_SZ \
    /d "$(windows_path "$1")\\netscape.exe" /f >"$W32_WORK/reg.log" 2>&1 ||
    fail "reg add: $(cat "$W32_WORK/reg.log")"
  on_exit "\"$WINE\" reg delete '$APP_PATHS\\netscape.exe' /f >/dev/null 2>&1"
  NAVIGATOR_DIR=$1
}
# navigator_started ADDRESS: the recorder was started once with ADDRESS as
# its one argument (as the C runtime and the shell split it).
navigator_started() {
  wait_until 15 test -f "$NAVIGATOR_DIR/argv.bin" || fail "Navigator was not started"
  local record
  record=$(tr '\0' '\n' <"$NAVIGATOR_DIR/argv.bin" | head -3)
  check_eq "crt 1 shell 1
$1
$1" "$record" "Navigator's arguments"
  rm -f "$NAVIGATOR_DIR/argv.bin"
}

# install_default_browser DIR: the argument recorder registered as the
# program the system opens web addresses with ("<program>" "%1", as a browser
# registers itself), until the scenario ends; navigator_started reads it
# with NAVIGATOR_DIR set to DIR.
install_default_browser() {
  mkdir -p "$1"
  cp "${FENDREL_ARGV_RECORDER:?}" "$1/browser.exe"
  local scheme
  for scheme in http https; do
    "$WINE" reg add "HKCR\\$scheme\\shell\\open\\command" /ve /t REG_SZ \
      /d "\"$(windows_path "$1")\\browser.exe\" \"%1\"" /f >"$W32_WORK/reg.log" 2>&1 ||
      fail "reg add: $(cat "$W32_WORK/reg.log")"
    on_exit "\"$WINE\" reg delete 'HKCR\\$scheme\\shell' /f >/dev/null 2>&1"
  done
}

# pixels_unlike CAPTION NAME BITMAP: how many pixels in the middle of the
# control's face differ from the bitmap's (0: it shows the bitmap whole).
pixels_unlike() {
  dump "$1"
  local x y w h bw bh
  read -r x y w h <<<"$(value "$2.rect")"
  read -r bw bh <<<"$(identify -format '%w %h' "$3")"
  shot "$2-face" $((x + (w - bw) / 2)) $((y + (h - bh) / 2)) "$bw" "$bh"
  compare -metric AE "$W32_ARTIFACTS/$2-face.png" "$3" null: 2>&1 || true
}
logo_shown() {  # CAPTION NAME BITMAP
  check_eq 0 "$(pixels_unlike "$@")" "pixels of $2 unlike $(basename "$3")"
}

# click_point CAPTION NAME.PROPERTY: a real click at the point "x y" the probe
# gives (a column header, a row).
click_point() {
  dump "$1"
  local point
  point=$(value "$2")
  [ -n "$point" ] || fail "no point $2 in '$1'"
  read -r x y <<<"$point"
  click_at "$x" "$y"
}
# pick_tab CAPTION NAME INDEX: brings that tab to the front as a user can
# without knowing where each tab ends: a click on the first tab, which
# begins at the strip's left end (beside the tabs a click reaches the
# window below), then the control's arrow keys.
pick_tab() {
  _TAB_WINDOW=$1 _TABS=$2
  dump "$1"
  local x y w h
  read -r x y w h <<<"$(value "$2.rect")"
  [ -n "$h" ] || fail "no tabs $2 in '$1'"
  click_at $((x + 10)) $((y + 8))
  wait_until 10 eval 'read_state && [ "$(state_value focus)" = "$_TABS" ]' ||
    fail "the tabs $2 did not take the focus: $(state_value focus)"
  while dump "$1" && _TAB_SEL=$(value "$2.sel") && [ "$_TAB_SEL" != "$3" ]; do
    if [ "$_TAB_SEL" -lt "$3" ]; then press Right; else press Left; fi
    wait_until 10 eval 'dump "$_TAB_WINDOW" && [ "$(value "$_TABS.sel")" != "$_TAB_SEL" ]' ||
      fail "the arrow key left tab $_TAB_SEL in front"
  done
}

# entry_at CAPTION ROW: the entry a row of the engine list shows,
# "category|name", into ENTRY, read as a user can: the row opened with Edit,
# the editor closed again with Cancel. The row stays selected.
entry_at() {
  _ROW_WINDOW=$1
  click_point "$1" "E_list.at$2"
  # The program takes the clicks in turn: Edit opens the row clicked.
  click_control "$1" command3
  probe wait "Edit an entry" 10 >/dev/null || fail "the editor did not open on row $2"
  dump "Edit an entry"
  ENTRY="$(value Text2.text)|$(value Text1.text)"
  click_control "Edit an entry" Command3
  probe gone "Edit an entry" 10 >/dev/null || fail "Cancel did not close the editor"
  wait_until 5 eval 'dump "$_ROW_WINDOW" && [ "$(value window.enabled)" = 1 ]' ||
    fail "'$1' was not enabled again"
}
# rows_shot CAPTION NAME: a screenshot of the engine list's rows, for
# comparing what two moments show; rows_unlike NAME OTHER: how many of
# their pixels differ.
rows_shot() {
  dump "$1"
  local x y w h
  read -r x y w h <<<"$(value E_list.body)"
  shot "$2" "$x" "$y" "$w" "$h"
}
rows_unlike() {
  compare -metric AE "$W32_ARTIFACTS/$1.png" "$W32_ARTIFACTS/$2.png" null: 2>&1 || true
}
