# What the harnesses of both end-to-end suites (tests/e2e/lib.sh for the
# Linux program, tests/win32e2e/lib.sh for Fendrel.exe under Wine) share: a
# scenario's work folder, its artifacts and the processes it started, ended
# at the end; waiting for a state with a bound instead of sleeping; openbox;
# real input through xdotool; the program's state as a line expects it; a
# recorder of web requests.
#
# A harness sources this file, calls scenario_begin, and defines what its
# program needs: read_state (the program's state into STATE, KEY=value
# lines), click_control and the program's start.
set -euo pipefail

SUPPORT_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

log() { printf '[%s] %s\n' "$SCENARIO_NAME" "$*" >&2; }
fail() {
  log "FAIL: $*"
  exit 1
}
check_eq() {  # expected actual what
  [ "$1" == "$2" ] || fail "$3: expected '$1', got '$2'"
}

# scenario_begin NAME ARTIFACTS KEEP: a work folder of the scenario's own
# (SCENARIO_WORK, removed at the end unless KEEP is 1) and an emptied folder
# for what it leaves to look at (SCENARIO_ARTIFACTS, a screenshot on failure
# and the work folder's logs).
scenario_begin() {
  SCENARIO_NAME=$1
  SCENARIO_ARTIFACTS=$2
  SCENARIO_KEEP=$3
  SCENARIO_WORK=$(mktemp -d "${TMPDIR:-/tmp}/fendrel-$SCENARIO_NAME-XXXXXX")
  SCENARIO_PIDS=()
  SCENARIO_ON_EXIT=()
  mkdir -p "$SCENARIO_ARTIFACTS"
  rm -f "$SCENARIO_ARTIFACTS"/*
  trap _scenario_end EXIT
}

# own_process PID: ended when the scenario ends, the last started first.
own_process() { SCENARIO_PIDS+=("$1"); }
# on_exit COMMAND: run at the end, after the processes are ended, the last
# given first.
on_exit() { SCENARIO_ON_EXIT+=("$1"); }

_scenario_end() {
  local status=$?
  set +e
  if [ "$status" -ne 0 ] && [ -n "${DISPLAY:-}" ]; then
    import -window root "$SCENARIO_ARTIFACTS/failure.png" 2>/dev/null
  fi
  local i f
  for ((i = ${#SCENARIO_PIDS[@]} - 1; i >= 0; i--)); do
    kill "${SCENARIO_PIDS[i]}" 2>/dev/null
  done
  for ((i = ${#SCENARIO_PIDS[@]} - 1; i >= 0; i--)); do
    wait_gone "${SCENARIO_PIDS[i]}" 5 || kill -9 "${SCENARIO_PIDS[i]}" 2>/dev/null
  done
  for ((i = ${#SCENARIO_ON_EXIT[@]} - 1; i >= 0; i--)); do
    eval "${SCENARIO_ON_EXIT[i]}"
  done
  for f in "$SCENARIO_WORK"/*.log "$SCENARIO_WORK"/*.txt; do
    [ -f "$f" ] && cp "$f" "$SCENARIO_ARTIFACTS/"
  done
  [ "$SCENARIO_KEEP" = 1 ] && log "work folder kept: $SCENARIO_WORK" || rm -rf "$SCENARIO_WORK"
  case $status in
    0) log "passed in ${SECONDS}s" ;;
    77) log "skipped" ;;
    *) log "failed (artifacts in $SCENARIO_ARTIFACTS)" ;;
  esac
  exit "$status"
}

# wait_until SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds.
# FENDREL_WAIT_SCALE (a whole number) stretches every wait, for a program
# that runs slower (emulated).
wait_until() {
  local deadline=$((SECONDS + $1 * ${FENDREL_WAIT_SCALE:-1}))
  shift
  until "$@" >/dev/null 2>&1; do
    if [ "$SECONDS" -gt "$deadline" ]; then return 1; fi
    sleep 0.05
  done
}

_alive() { kill -0 "$1" 2>/dev/null && ! grep -q '^State:.*Z' "/proc/$1/status" 2>/dev/null; }
_dead() { ! _alive "$1"; }
# wait_gone PID SECONDS: the process has ended (a zombie counts as ended).
wait_gone() { wait_until "$2" _dead "$1"; }

# wait_app_exit [SECONDS]: waits for the program (APP_PID) to end; fails if it does not.
wait_app_exit() {
  wait_gone "$APP_PID" "${1:-15}" || fail "the program did not end"
  wait "$APP_PID" 2>/dev/null || true
}

# start_xvfb: a private Xvfb on a display it picks itself; sets DISPLAY.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
    3>"$SCENARIO_WORK/display" 2>"$SCENARIO_WORK/xvfb.log" &
  own_process $!
  wait_until 10 test -s "$SCENARIO_WORK/display" || fail "Xvfb did not start"
  export DISPLAY=:$(tr -d '\n' <"$SCENARIO_WORK/display")
  wait_until 10 xdpyinfo || fail "Xvfb on $DISPLAY does not answer"
}

# start_openbox: openbox manages DISPLAY until the scenario ends.
# (A manager that has gone leaves its property behind: its window must exist.)
_wm_running() {
  local id
  id=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -o '0x[0-9a-f]*') &&
    xwininfo -id "$id" >/dev/null 2>&1
}
start_openbox() {
  _wm_running && fail "a window manager already runs on $DISPLAY"
  openbox --sm-disable >"$SCENARIO_WORK/openbox.log" 2>&1 &
  own_process $!
  wait_until 10 _wm_running || fail "openbox did not take over $DISPLAY"
}

# --- real input --------------------------------------------------------------

# click_at X Y: a real click at screen pixels, never taken for the second
# half of a double click. The system reads a press within its double-click
# time and rectangle of the last one as a double click, which a drop-down
# list takes for nothing: a list opened, closed by Escape and clicked again at
# once stays shut. A suite whose system tells its rule defines
# double_click_rule, which prints "MILLISECONDS WIDTH HEIGHT"; the wait is the
# system's rule, not a guess at the program's speed, so it is not scaled.
_DOUBLE_CLICK=
_LAST_CLICK=
click_at() {
  if [ -z "$_DOUBLE_CLICK" ]; then
    _DOUBLE_CLICK="0 0 0"
    if declare -F double_click_rule >/dev/null; then
      _DOUBLE_CLICK=$(double_click_rule) || fail "the double-click rule could not be read"
    fi
  fi
  local time width height
  read -r time width height <<<"$_DOUBLE_CLICK"
  if [ -n "$_LAST_CLICK" ] && [ "$time" -gt 0 ]; then
    local at x y dx dy left
    read -r at x y <<<"$_LAST_CLICK"
    dx=$(($1 - x)) dy=$(($2 - y))
    left=$((at + time * 1000 - ${EPOCHREALTIME//[!0-9]/}))
    if ((${dx#-} < width / 2 && ${dy#-} < height / 2 && left > 0)); then
      sleep "$((left / 1000000)).$(printf '%06d' $((left % 1000000)))"
    fi
  fi
  xdotool mousemove "$1" "$2"
  xdotool click 1
  # xdotool waits for the X server as it ends: the press's time is no later.
  _LAST_CLICK="${EPOCHREALTIME//[!0-9]/} $1 $2"
}

# type_text TEXT / press KEY...: to whatever has the keyboard focus, a key
# every TYPE_DELAY / KEY_DELAY milliseconds. TEXT is ASCII: paste_text
# carries the rest.
TYPE_DELAY=30
KEY_DELAY=40
type_text() {
  LC_ALL=C.UTF-8 grep -qP '^[\x20-\x7E]*$' <<<"$1" || fail "type_text: '$1' is not ASCII (paste_text)"
  xdotool type --delay "$TYPE_DELAY" -- "$1"
}
press() { xdotool key --delay "$KEY_DELAY" "$@"; }

# paste_text TEXT: TEXT into whatever has the keyboard focus through the
# clipboard (Ctrl+V): xdotool types characters beyond the keyboard map on a
# key it maps for the moment, which a busy program may read too late or not at all.
paste_text() {
  _PASTE=$1
  printf '%s' "$1" | xclip -selection clipboard -quiet 2>>"$SCENARIO_WORK/xclip.log" &
  own_process $!
  wait_until 10 eval '[ "$(xclip -selection clipboard -o 2>/dev/null)" = "$_PASTE" ]' ||
    fail "the clipboard does not hold '$1'"
  press ctrl+v
}

# pick_line cat_combo|eng_combo KEY: in the main window (MAIN), picks the
# first line of the list that begins with KEY, by the keyboard from the
# keyword box: a drop-down opened by a click may not be up yet when the next
# key comes.
pick_line() {
  click_control "$MAIN" Searchstring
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
    import -window root -crop "${4}x${5}+${2}+${3}" +repage "$SCENARIO_ARTIFACTS/$1.png"
  else
    import -window root "$SCENARIO_ARTIFACTS/$1.png"
  fi
}

# --- what the program shows --------------------------------------------------

# state_value KEY: from the last read_state.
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

# expect_state ACTIVE/FOCUS [WINDOW[:off]...]: waits until the active window
# is ACTIVE (main, setup, edit, box, none), the control with the keyboard
# focus there is FOCUS ("-" for either: not checked, as after a browser was
# started), the shown windows of the program are exactly those listed (":off"
# when disabled), and the main window's lists show what `lists` said; fails
# naming what differs.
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

# --- what screen readers get ----------------------------------------------------

# expect_names [CAPTION...]: the role, name and description of every control
# the harness's read_names finds (the shown ones on Linux, those of the
# windows with these captions under Wine) are those of accessible-names.tsv,
# the home-page button named after the engine the strip shows; fails naming
# what differs. The controls so checked are noted for expect_names_checked.
expect_names() {
  read_names "$@" || fail "could not read what screen readers get"
  local engine result
  engine=$(awk 'index($0, "eng_combo=") == 1 { print substr($0, 11); exit }' <<<"$NAMES")
  result=$(python3 "$SUPPORT_DIR/accessible_check.py" "$SUPPORT_DIR/accessible-names.tsv" \
    "$NAMES_SYSTEM" "$engine" <<<"$NAMES") ||
    fail "what screen readers get at line ${BASH_LINENO[0]} differs from the table:
$(grep -v '^checked ' <<<"$result")"
  grep '^checked ' <<<"$result" | cut -d' ' -f2 >>"$SCENARIO_WORK/names-checked"
}
# expect_names_checked WINDOW... [-WINDOW.CONTROL...]: every control the
# table lists for those windows (main, setup, edit) was checked by an
# expect_names, but those named with "-".
expect_names_checked() {
  local window missing skipped=()
  for window in "$@"; do [[ $window == -* ]] && skipped+=("${window#-}"); done
  for window in "$@"; do
    [[ $window == -* ]] && continue
    missing=$(grep "^$window"$'\t' "$SUPPORT_DIR/accessible-names.tsv" | cut -f1,2 | tr '\t' . |
      grep -vxF -f "$SCENARIO_WORK/names-checked" | grep -vxF -f <(printf '%s\n' "${skipped[@]}") ||
      true)
    [ -z "$missing" ] || fail "never read what screen readers get of: $missing"
  done
}

# --- the browser's side --------------------------------------------------------

# start_recorder: a web server on 127.0.0.1 logging request lines to
# SCENARIO_WORK/requests.log; sets BASE, its address.
start_recorder() {
  python3 "$SUPPORT_DIR/http_recorder.py" "$SCENARIO_WORK/requests.log" "$SCENARIO_WORK/port" &
  own_process $!
  wait_until 30 test -s "$SCENARIO_WORK/port" || fail "the recorder did not start"
  BASE=http://127.0.0.1:$(cat "$SCENARIO_WORK/port")
  : >"$SCENARIO_WORK/requests.log"
}

# wait_request PATTERN [SECONDS]: the first request line matching PATTERN (grep -E).
wait_request() {
  wait_until "${2:-30}" grep -qE "$1" "$SCENARIO_WORK/requests.log" ||
    fail "no request matching '$1' reached the recorder; got: $(cat "$SCENARIO_WORK/requests.log")"
  grep -E "$1" "$SCENARIO_WORK/requests.log" | head -1
}
