# Shared by the scenarios: a temporary folder, bounded waits, and cleanup of
# every process a scenario started.
set -u
: "${FENDREL_OPEN_ADDRESS:?}" "${FENDREL_POSIX_TESTS:?}"

tmp=$(mktemp -d "${TMPDIR:-/tmp}/fendrel-posix.XXXXXX")
export FENDREL_GROUPS="$tmp/groups"
# Whatever the started programs leave in temporary folders goes with $tmp.
export TMPDIR="$tmp"
server_pid=

cleanup() {
  if [ -f "$FENDREL_GROUPS" ]; then
    while read -r group; do kill -TERM -- "-$group" 2>/dev/null; done < "$FENDREL_GROUPS"
    # Give them a few seconds to end before their files are removed.
    local steps=100
    while read -r group; do
      while kill -0 -- "-$group" 2>/dev/null && [ "$steps" -gt 0 ]; do
        steps=$((steps - 1))
        sleep 0.05
      done
      kill -KILL -- "-$group" 2>/dev/null
    done < "$FENDREL_GROUPS"
  fi
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null
    wait "$server_pid" 2>/dev/null
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# wait_for FILE SECONDS: until FILE exists and is not empty.
wait_for() {
  local steps=$(($2 * 20))
  while [ ! -s "$1" ]; do
    steps=$((steps - 1))
    [ "$steps" -gt 0 ] || return 1
    sleep 0.05
  done
}

# wait_for_line FILE LINE SECONDS: until FILE holds LINE exactly.
wait_for_line() {
  local steps=$(($3 * 20))
  until [ -f "$1" ] && grep -qxF -- "$2" "$1"; do
    steps=$((steps - 1))
    [ "$steps" -gt 0 ] || return 1
    sleep 0.05
  done
}

# A desktop in $tmp/home whose handler of web addresses is the program $1.
make_desktop_handler() {
  local applications="$tmp/home/.local/share/applications"
  mkdir -p "$applications"
  printf '[Desktop Entry]\nType=Application\nName=Handler\nExec=%s %%u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\n' \
    "$1" > "$applications/fendrel-handler.desktop"
  export HOME="$tmp/home" DISPLAY=:97
  unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CURRENT_DESKTOP DESKTOP_SESSION WAYLAND_DISPLAY BROWSER
  xdg-mime default fendrel-handler.desktop x-scheme-handler/http x-scheme-handler/https ||
    fail "xdg-mime could not set the handler"
}

start_server() {
  python3 "$FENDREL_POSIX_TESTS/../support/http_recorder.py" "$tmp/requests" "$tmp/port" &
  server_pid=$!
  wait_for "$tmp/port" 10 || fail "the server did not start"
  port=$(cat "$tmp/port")
}
