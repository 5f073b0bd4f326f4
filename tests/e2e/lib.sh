# Harness of the end-to-end scenarios, sourced by each test_*.sh: a private X
# server with a session bus and an accessibility bus of its own, the program
# copied into a fixture folder, a reader of what the program shows (state.py:
# the X focus, and the controls by the names of the windows' descriptions
# through the accessibility bus), and clicks on controls by name at the
# places their layouts give. What the Wine suite's harness does too (waiting,
# clean-up, openbox, input, the recorder of browser requests) is in
# tests/support/scenario.sh.
#
# Environment (set by ctest): FENDREL_BIN, FENDREL_SOURCE_DIR, FENDREL_ARTIFACTS,
# FENDREL_WM_CLOSE, FENDREL_E2E_LAYOUTS; E2E_WM=openbox runs the scenario under
# that window manager on the test's own display. E2E_KEEP=1 keeps the work folder.
set -euo pipefail

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$E2E_DIR/../support/scenario.sh"
: "${FENDREL_BIN:?}" "${FENDREL_SOURCE_DIR:?}" "${FENDREL_E2E_LAYOUTS:?}"
E2E_WM=${E2E_WM:-}
E2E_NAME=$(basename "$0" .sh)${E2E_WM:+.$E2E_WM}
scenario_begin "$E2E_NAME" "${FENDREL_ARTIFACTS:-${TMPDIR:-/tmp}/fendrel-e2e-artifacts}/$E2E_NAME" \
  "${E2E_KEEP:-0}"
E2E_WORK=$SCENARIO_WORK
E2E_ARTIFACTS=$SCENARIO_ARTIFACTS
export E2E_WORK
mkdir -p "$E2E_WORK/home"
export XDG_RUNTIME_DIR=$E2E_WORK/xdg
mkdir -m 0700 "$XDG_RUNTIME_DIR"
# Nothing of the user's desktop (browser choice, URL handlers) leaks in.
export HOME=$E2E_WORK/home
unset BROWSER XDG_CONFIG_HOME XDG_DATA_HOME XDG_CONFIG_DIRS XDG_DATA_DIRS
unset QT_QPA_PLATFORM WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
# The accessibility client library is Debian's, for its own python.
E2E_PYTHON=
for py in python3 /usr/bin/python3; do
  if "$py" -c 'import pyatspi' 2>/dev/null; then E2E_PYTHON=$py && break; fi
done
TYPE_DELAY=15
KEY_DELAY=30

APP_PID=
MAIN=

# Browsers the program started, by the ids their wrapper (browser.sh) noted.
_stop_browsers() {
  [ -f "$E2E_WORK/browser-pids" ] || return 0
  local pid
  while read -r pid; do kill "$pid" 2>/dev/null; done <"$E2E_WORK/browser-pids"
}
on_exit _stop_browsers

# start_x: a private Xvfb with its own session and accessibility buses; with
# E2E_WM=openbox, openbox manages it (started and ended like the server).
start_x() {
  start_xvfb
  start_bus
  case $E2E_WM in
    '') ;;
    openbox) start_openbox ;;
    *) fail "unknown window manager '$E2E_WM'" ;;
  esac
}
under_wm() { [ -n "$E2E_WM" ]; }

# start_bus: a session bus of the scenario's own and on it the accessibility
# bus, up before the program starts (the toolkit joins a bus that is there;
# it does not start one).
start_bus() {
  [ -n "$E2E_PYTHON" ] || fail "no python with pyatspi (Debian's python3-pyatspi)"
  dbus-daemon --session --nofork --nosyslog --print-address=3 3>"$E2E_WORK/bus" \
    >"$E2E_WORK/dbus.log" 2>&1 &
  own_process $!
  wait_until 10 test -s "$E2E_WORK/bus" || fail "the session bus did not start"
  export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$E2E_WORK/bus")
  dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
    >"$E2E_WORK/a11y-bus.log" 2>&1 || fail "no accessibility bus: $(cat "$E2E_WORK/a11y-bus.log")"
  "$FENDREL_E2E_LAYOUTS" >"$E2E_WORK/layouts"
}

# make_app DIR [INI]: the program's own folder: a copy of the executable (it
# finds its folder through /proc/self/exe, which resolves links), logo/ and
# fendrel.ini (from INI with @BASE@ replaced, else the shipped one).
make_app() {
  mkdir -p "$1"
  cp "$FENDREL_BIN" "$1/fendrel"
  cp -r "$FENDREL_SOURCE_DIR/data/logo" "$1/logo"
  sed "s|@BASE@|${BASE:-http://127.0.0.1:9}|g" "${2:-$FENDREL_SOURCE_DIR/data/fendrel.ini}" \
    >"$1/fendrel.ini"
}

# start_app DIR [VAR=value...]: starts the program and waits for its main window (MAIN).
start_app() {
  local dir=$1
  shift
  (cd "$dir" && exec env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@" ./fendrel \
    >>"$E2E_WORK/fendrel.log" 2>&1) &
  APP_PID=$!
  own_process "$APP_PID"
  MAIN=$(wait_window Fendrel) || fail "the main window did not appear"
}

# refind_main: the toolkit makes a new native window when "Always on top"
# changes, so the main window's id is looked up again (no other window shown).
refind_main() { MAIN=$(wait_window Fendrel) || fail "the main window is gone"; }

# Visible windows whose title is exactly TITLE, one id a line.
windows_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; }

# wait_window TITLE [SECONDS] [EXCEPT-ID]: the id of a visible window with that title.
wait_window() {
  local deadline=$((SECONDS + ${2:-15})) id
  while [ "$SECONDS" -le "$deadline" ]; do
    for id in $(windows_named "$1"); do
      if [ "$id" != "${3:-}" ]; then
        echo "$id"
        return 0
      fi
    done
    sleep 0.05
  done
  return 1
}

_not_visible() { ! xdotool search --onlyvisible --name '.*' 2>/dev/null | grep -qx "$1"; }
wait_hidden() { wait_until "${2:-10}" _not_visible "$1" || fail "window $1 is still shown"; }

# geometry WID: sets WX WY WW WH (pixels) of the client area, and FX FY, the
# place of the window's frame (the client's own without a window manager).
# (xdotool counts a reparenting manager's frame offset twice: xwininfo.)
geometry() {
  local info left=0 top=0 extents
  # "left, right, top, bottom" as the window manager draws them, once it has.
  if under_wm; then
    wait_until 5 _frame_extents "$1" || fail "window $1 has no frame"
    extents=$(_frame_extents "$1")
    left=${extents%%,*}
    top=$(echo "$extents" | cut -d, -f3 | tr -d ' ')
  fi
  info=$(xwininfo -id "$1")
  _field() { awk -v key="$1" 'index($0, key) { print $NF }' <<<"$info"; }
  WX=$(_field "Absolute upper-left X:") WY=$(_field "Absolute upper-left Y:")
  WW=$(_field "Width:") WH=$(_field "Height:")
  FX=$((WX - left)) FY=$((WY - top))
}

_frame_extents() {
  xprop -id "$1" _NET_FRAME_EXTENTS | grep -o '[0-9]\+, [0-9]\+, [0-9]\+, [0-9]\+'
}

# property WID NAME: the value of an X property of the window, as xprop shows it.
property() { xprop -id "$1" "$2" | sed 's/^[^=]*= *//'; }

# --- what the program shows -----------------------------------------------

# read_state: what the program shows now, into STATE (see state.py); fails
# while the program is not on the accessibility bus.
read_state() {
  STATE=$("$E2E_PYTHON" "$E2E_DIR/state.py" "$E2E_WORK/layouts" 2>>"$E2E_WORK/state.log")
}
# read_names: what screen readers get of the shown controls, into NAMES (see
# expect_names).
read_names() {
  NAMES=$("$E2E_PYTHON" "$E2E_DIR/state.py" "$E2E_WORK/layouts" --names 2>>"$E2E_WORK/state.log")
}
NAMES_SYSTEM=atspi
# value KEY: from the last read_state, e.g. value setup.E_list.row0.
value() { state_value "$1"; }

# control_place WID NAME: sets CX CY CW CH, where the control was designed on the screen
# (times E2E_SCALE, for a desktop that scales the windows).
control_place() {
  local layout
  case $(xdotool getwindowname "$1") in
    Fendrel) layout=main ;;
    "Fendrel SETUP") layout=setup ;;
    *) layout=edit ;;
  esac
  read -r CX CY CW CH < <(awk -v l="$layout" -v n="$2" -v s="${E2E_SCALE:-1}" '
    $1 == l && $2 == n { printf "%d %d %d %d\n", $4 * s, $5 * s, $6 * s, $7 * s }' \
    "$E2E_WORK/layouts") || fail "no control $2 in the $layout window"
  geometry "$1"
  CX=$((WX + CX)) CY=$((WY + CY))
}
# point_control WID NAME: the pointer to the middle of the control.
point_control() {
  control_place "$1" "$2"
  xdotool mousemove $((CX + CW / 2)) $((CY + CH / 2))
}
# click_control WID NAME: a real click in the middle of the control.
click_control() {
  point_control "$1" "$2"
  xdotool click 1
}
# click_point KEY: a real click at the point "x y" the last read_state gave
# (setup.SSTab1.tab0, setup.E_list.at1, setup.E_list.header1). The
# accessibility bus tells places in Qt's own pixels: E2E_SCALE times as many
# on the screen.
click_point() {
  local x y
  read -r x y <<<"$(value "$1")"
  [ -n "$y" ] || fail "no point $1 in what the program shows"
  read -r x y < <(awk -v x="$x" -v y="$y" -v s="${E2E_SCALE:-1}" \
    'BEGIN { printf "%d %d\n", x * s, y * s }')
  click_at "$x" "$y"
}

# focus WID: gives a top-level window the keyboard focus (no window manager).
focus() { xdotool windowfocus --sync "$1"; }

# close_window WID: WM_DELETE_WINDOW, as a window manager's close box sends it.
close_window() { "${FENDREL_WM_CLOSE:?}" "$1"; }
# close_command WID: the system's close command on the active window: Alt+F4
# under a window manager, which sends WM_DELETE_WINDOW; without one, that.
close_command() {
  if under_wm; then
    [ "$(xdotool getwindowfocus)" = "$1" ] || fail "close_command: window $1 is not active"
    press alt+F4
  else
    close_window "$1"
  fi
}

# expect_settings TEMPLATE DIR: DIR/fendrel.ini equals TEMPLATE with @BASE@ and @DIR@ filled in.
expect_settings() {
  sed -e "s|@BASE@|${BASE:-http://127.0.0.1:9}|g" -e "s|@DIR@|$2|g" "$1" >"$E2E_WORK/expected.ini"
  diff -u "$E2E_WORK/expected.ini" "$2/fendrel.ini" >"$E2E_WORK/settings-diff.log" ||
    fail "$2/fendrel.ini differs from $(basename "$1"):
$(cat "$E2E_WORK/settings-diff.log")"
}

# make_catalogue N: a settings file with N entries, each with a logo under \logo.
make_catalogue() {
  printf '[general]\nstatusbar=1\nontop=0\nbrowser=NN\nleft=3000\ntop=1500\n'
  printf '[history]\n1=first\n2=second\n3=\n4=\n5=\n[engines]\ntotal=%d\nstartup=1\n' "$1"
  local n
  for ((n = 1; n <= $1; n++)); do
    printf '[%d]\nname=Engine %d\ncat=Group %d\nhome=http://127.0.0.1:9/%d/\nadv=\n' "$n" "$n" $((n % 7)) "$n"
    printf 'pre=http://127.0.0.1:9/%d/?q=\nsuf=\npic=\\logo\\google.bmp\n' "$n"
  done
}

# --- steps the scenarios share ------------------------------------------------

# start_four: the program from four.ini in E2E_WORK/app (APP), its searches
# noted by the browser wrapper without fetching; its lists as the file gives
# them and the keyboard in the keyword box.
start_four() {
  export E2E_BROWSER_FETCH=0
  APP=$E2E_WORK/app
  make_app "$APP" "$E2E_DIR/fixtures/four.ini"
  start_app "$APP" BROWSER="$E2E_DIR/browser.sh"
  lists "Reference|Web" Web "Atlas|Beacon" Atlas "older search"
  expect_state main/Searchstring main
}

# open_setup: the strip's setup button opens the setup window (SETUP), active
# over the disabled strip.
open_setup() {
  click_control "$MAIN" setup_button
  SETUP=$(wait_window "Fendrel SETUP") || fail "the setup window did not open"
  expect_state setup/- main:off setup
}

# open_editor BUTTON TITLE: a button of the setup window opens the editor
# (EDIT) with that title, active over the disabled setup window and strip.
open_editor() {
  click_control "$SETUP" "$1"
  EDIT=$(wait_window "$2") || fail "the editor did not open as '$2'"
  expect_state edit/Text1 main:off setup:off edit
}

# around_windows MARGIN WID...: sets BX BY BW BH, the part of the screen that
# holds the windows, frames and title bars included, MARGIN pixels more on
# each side (within the screen).
around_windows() {
  local margin=$1 left=1024 top=768 right=0 bottom=0 id
  shift
  for id in "$@"; do
    geometry "$id"
    ((FX < left)) && left=$FX
    ((FY < top)) && top=$FY
    ((WX + WW > right)) && right=$((WX + WW))
    ((WY + WH > bottom)) && bottom=$((WY + WH))
  done
  left=$((left > margin ? left - margin : 0)) top=$((top > margin ? top - margin : 0))
  BX=$left BY=$top BW=$((right + margin - left)) BH=$((bottom + margin - top))
}

# search_new_york: on a strip started from four.ini with the recording
# browser, a search for "new york" reaches the browser and heads the
# remembered keywords.
search_new_york() {
  click_control "$MAIN" Searchstring
  type_text "new york"
  press Return
  wait_until 10 grep -q "search?q=new+york" "$E2E_WORK/browser-starts.log" ||
    fail "the search did not reach the browser"
  lists "Reference|Web" Web "Atlas|Beacon" Atlas "new york|older search"
  expect_state main/Searchstring main
}
