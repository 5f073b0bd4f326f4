# Harness of Fendrel.exe's end-to-end scenarios under Wine, sourced by each
# test_*.sh. The Wine suite gives the display and the prefix; a scenario
# starts openbox on that display for its own duration, lays out a program
# folder (Fendrel.exe, fendrel.ini, logo/), drives the program with real
# input (xdotool) and looks into it with the probe.
#
# Environment (set by ctest and the suite): FENDREL_EXE, FENDREL_PROBE,
# FENDREL_DDE_SERVER, FENDREL_ARGV_RECORDER, FENDREL_SOURCE_DIR, FENDREL_WINE,
# FENDREL_ARTIFACTS, DISPLAY, WINEPREFIX. W32_KEEP=1 keeps the work folder.
set -euo pipefail

W32_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
: "${FENDREL_EXE:?}" "${FENDREL_PROBE:?}" "${FENDREL_SOURCE_DIR:?}" "${FENDREL_WINE:?}"
: "${DISPLAY:?run under tests/win32/run-wine-suite.sh}" "${WINEPREFIX:?}"
W32_NAME=$(basename "$0" .sh)
W32_ARTIFACTS=${FENDREL_ARTIFACTS:-${TMPDIR:-/tmp}/fendrel-win32e2e-artifacts}/$W32_NAME
W32_WORK=$(mktemp -d "${TMPDIR:-/tmp}/fendrel-win32e2e-XXXXXX")
mkdir -p "$W32_ARTIFACTS"
rm -f "$W32_ARTIFACTS"/*

W32_PIDS=()
W32_ON_EXIT=()
APP_PID=
WINE=$FENDREL_WINE

log() { printf '[%s] %s\n' "$W32_NAME" "$*" >&2; }
fail() {
  log "FAIL: $*"
  exit 1
}
check_eq() {  # expected actual what
  [ "$1" == "$2" ] || fail "$3: expected '$1', got '$2'"
}

_w32_cleanup() {
  local status=$?
  set +e
  [ "$status" -ne 0 ] && import -window root "$W32_ARTIFACTS/failure.png" 2>/dev/null
  local i
  for ((i = ${#W32_PIDS[@]} - 1; i >= 0; i--)); do
    kill "${W32_PIDS[i]}" 2>/dev/null
  done
  for ((i = ${#W32_PIDS[@]} - 1; i >= 0; i--)); do
    wait_until 5 _dead "${W32_PIDS[i]}" || kill -9 "${W32_PIDS[i]}" 2>/dev/null
  done
  for ((i = ${#W32_ON_EXIT[@]} - 1; i >= 0; i--)); do
    eval "${W32_ON_EXIT[i]}"
  done
  for f in "$W32_WORK"/*.log "$W32_WORK"/*.txt; do
    [ -f "$f" ] && cp "$f" "$W32_ARTIFACTS/"
  done
  [ "${W32_KEEP:-0}" = 1 ] && log "work folder kept: $W32_WORK" || rm -rf "$W32_WORK"
  case $status in
    0) log "passed in ${SECONDS}s" ;;
    *) log "failed (artifacts in $W32_ARTIFACTS)" ;;
  esac
  exit "$status"
}
trap _w32_cleanup EXIT
# on_exit COMMAND: run at the end, after the processes are stopped.
on_exit() { W32_ON_EXIT+=("$1"); }

# wait_until SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    if [ "$SECONDS" -gt "$deadline" ]; then return 1; fi
    sleep 0.05
  done
}
_alive() { kill -0 "$1" 2>/dev/null && ! grep -q '^State:.*Z' "/proc/$1/status" 2>/dev/null; }
_dead() { ! _alive "$1"; }

# start_wm: openbox on the suite's display until the scenario ends (the
# suite's other tests run without a window manager).
# (A manager that has gone leaves its property behind: its window must exist.)
_wm_running() {
  local id
  id=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -o '0x[0-9a-f]*') &&
    xwininfo -id "$id" >/dev/null 2>&1
}
start_wm() {
  _wm_running && fail "a window manager already runs on $DISPLAY"
  openbox --sm-disable >"$W32_WORK/openbox.log" 2>&1 &
  W32_PIDS+=($!)
  wait_until 10 _wm_running || fail "openbox did not take over $DISPLAY"
}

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
state_value() { awk -v key="$1=" 'index($0, key) == 1 { print substr($0, length(key) + 1); exit }' <<<"$STATE"; }

# lists CAT-LINES CAT ENGINE-LINES ENGINE HISTORY: what the main window's lists
# show from now on (lines with "|" between), checked by every expect_state.
lists() {
  MAIN_LISTS="cat_combo.items=$1
cat_combo=$2
eng_combo.items=$3
eng_combo=$4
Searchstring.items=$5"
}
MAIN_LISTS=

# expect_state ACTIVE/FOCUS [WINDOW[:off]...]: waits until the foreground
# window is ACTIVE (main, setup, edit, box, none), the control with the
# keyboard focus there is FOCUS ("-" for either: not checked, as after a
# browser was started), the shown windows of the program are exactly those
# listed (":off" when disabled), and the main window's lists show what
# `lists` said; fails naming what differs.
expect_state() {
  local active=${1%%/*} focus=${1#*/} want got
  shift
  want="windows=$*"
  [ "$active" = - ] || want+=$'\n'"active=$active"
  [ "$focus" = - ] || want+=$'\n'"focus=$focus"
  [ -z "$MAIN_LISTS" ] || want+=$'\n'"$MAIN_LISTS"
  _state_is() {
    read_state || return 1
    got=$(while read -r line; do grep -x -F -- "$line" <<<"$STATE" ||
      echo "${line%%=*}=$(state_value "${line%%=*}") (expected ${line#*=})"; done <<<"$want")
    [ "$got" = "$want" ]
  }
  wait_until "${STATE_WAIT:-10}" _state_is ||
    fail "the program does not show what line ${BASH_LINENO[0]} expects:
$(grep -F '(expected' <<<"$got")"
}

# paste_text TEXT: TEXT into whatever has the keyboard focus through the
# clipboard (Ctrl+V): xdotool types characters beyond the keyboard map on a
# key it maps for the moment, which the program may read too late or not at all.
paste_text() {
  _PASTE=$1
  printf '%s' "$1" | xclip -selection clipboard -quiet 2>>"$W32_WORK/xclip.log" &
  W32_PIDS+=($!)
  wait_until 10 eval '[ "$(xclip -selection clipboard -o 2>/dev/null)" = "$_PASTE" ]' ||
    fail "the clipboard does not hold '$1'"
  press ctrl+v
}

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
  W32_PIDS+=("$APP_PID")
  probe wait Fendrel 30 >/dev/null || fail "the main window did not appear"
  # The window manager maps and focuses it before any input.
  wait_until 10 _main_focused || fail "the main window did not get the focus"
}
_main_focused() { dump Fendrel && [ "$(value window.foreground)" = 1 ]; }

# wait_app_exit [SECONDS]: waits for the program to end; fails if it does not.
wait_app_exit() {
  wait_until "${1:-15}" _dead "$APP_PID" || fail "the program did not end"
  wait "$APP_PID" 2>/dev/null || true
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
# click_at X Y: a real click at screen pixels (Wine's screen is the X root).
click_at() {
  xdotool mousemove "$1" "$2"
  xdotool click 1
}

# type_text TEXT / press KEY...: to whatever has the keyboard focus. TEXT is
# ASCII: paste_text carries the rest.
type_text() {
  LC_ALL=C.UTF-8 grep -qP '^[\x20-\x7E]*$' <<<"$1" || fail "type_text: '$1' is not ASCII (paste_text)"
  xdotool type --delay 30 -- "$1"
}
press() { xdotool key --delay 40 "$@"; }

# pick_line cat_combo|eng_combo KEY: picks the first line of the main
# window's list that begins with KEY, by the keyboard from the keyword box.
pick_line() {
  click_control Fendrel Searchstring
  case "$1" in
    cat_combo) press shift+Tab shift+Tab ;;
    eng_combo) press shift+Tab ;;
    *) fail "pick_line: no list $1" ;;
  esac
  press "$2"
}

# shot NAME [X Y W H]: a screenshot of the screen, or of that part of it.
shot() {
  if [ $# -gt 1 ]; then
    import -window root -crop "${4}x${5}+${2}+${3}" +repage "$W32_ARTIFACTS/$1.png"
  else
    import -window root "$W32_ARTIFACTS/$1.png"
  fi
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
# gives (a tab, a column header, a row).
click_point() {
  dump "$1"
  local point
  point=$(value "$2")
  [ -n "$point" ] || fail "no point $2 in '$1'"
  read -r x y <<<"$point"
  click_at "$x" "$y"
}
# rows LIST: the list's rows in the last dump, "cell|cell|cell" one a line.
rows() {
  local n count
  count=$(value "$1.count")
  for ((n = 0; n < count; n++)); do value "$1.row$n"; done
}
