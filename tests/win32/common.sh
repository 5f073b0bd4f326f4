# What the scripts that run Windows programs here share, sourced by
# run-wine-suite.sh, prepare-i386-wine.sh and run-i686-scenarios.sh: the
# Debian packages they need, installed when missing, and an X server of their
# own. The sourcing script defines log MESSAGE... first.

# need_command COMMAND PACKAGE... / need_file FILE PACKAGE...: the packages
# are noted as missing when the command (a name on PATH or a path) cannot be
# run or the file is not there; install_missing installs all that were noted.
missing_packages=()
need_command() {
  local command=$1
  shift
  command -v "$command" >/dev/null || missing_packages+=("$@")
}
need_file() {
  local file=$1
  shift
  [ -f "$file" ] || missing_packages+=("$@")
}
install_missing() {
  [ ${#missing_packages[@]} -gt 0 ] || return 0
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  log "installing ${missing_packages[*]}"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q >/dev/null
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends "${missing_packages[@]}" >/dev/null
  missing_packages=()
}

# start_xvfb FOLDER: an X server on a display it picks itself, which writes
# its number to a pipe in FOLDER (its log goes there too); sets DISPLAY and
# xvfb_pid. stop_xvfb ends it; the caller's clean-up calls it.
xvfb_pid=""
start_xvfb() {
  mkfifo "$1/display"
  Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp -noreset 4>"$1/display" \
    >"$1/xvfb.log" 2>&1 &
  xvfb_pid=$!
  local display_number
  read -r -t 20 display_number <"$1/display" || { log "Xvfb did not start"; exit 1; }
  export DISPLAY=":$display_number"
}
stop_xvfb() {
  [ -n "$xvfb_pid" ] || return 0
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=""
}
