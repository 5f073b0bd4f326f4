#!/usr/bin/env bash
# Runs Fendrel.exe's end-to-end scenarios (tests/win32e2e) on the 32-bit
# program, or a 32-bit test program, through the runner that
# tests/win32/prepare-i386-wine.sh made: an X server of its own, the runner's
# prefix and wineserver, everything it started ended at the end. The probe and
# the other helpers are the 64-bit ones of the Wine suite's build: they read
# the 32-bit program as they read the 64-bit one.
#
#   tests/win32/run-i686-scenarios.sh RUNNER WINE-BUILD FENDREL-EXE SCENARIO...
#   tests/win32/run-i686-scenarios.sh RUNNER --program PROGRAM.exe [ARGUMENTS...]
#
# SCENARIO names a test_*.sh of tests/win32e2e. The exit code is 0 when all
# passed (or the program's own). WINEDEBUG, when set, names the Wine channels
# to trace (Wine's own output, in the program's log).
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
runner=$(cd "${1:?usage: see the top of this script}" && pwd)
shift
[ -f "$runner/ready" ] || { echo "run-i686-scenarios: no runner in $runner" >&2; exit 1; }
log() { printf 'run-i686-scenarios: %s\n' "$*" >&2; }
source "$repo/tests/win32/common.sh"

export WINEPREFIX=$runner/prefix WINEDEBUG=${WINEDEBUG:--all} LC_ALL=C.UTF-8
wine=$runner/wine
wineserver=/usr/lib/wine/wineserver64
work=$(mktemp -d "${TMPDIR:-/tmp}/fendrel-i686.XXXXXX")
cleanup() {
  set +e
  "$wineserver" -k 2>/dev/null
  "$wineserver" -w 2>/dev/null
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# A test program needs no display.
if [ "${1:-}" = --program ]; then
  shift
  status=0
  "$wine" "$@" </dev/null || status=$?
  exit "$status"
fi

wine_build=$(cd "${1:?no Wine build folder}" && pwd)
export FENDREL_EXE=${2:?no Fendrel.exe}
shift 2
export FENDREL_PROBE=$wine_build/tests/win32e2e/fendrel_probe.exe
export FENDREL_DDE_SERVER=$wine_build/tests/win32/dde_server.exe
export FENDREL_ARGV_RECORDER=$wine_build/tests/win32/argv_recorder.exe
export FENDREL_SOURCE_DIR=$repo FENDREL_WINE=$wine
export FENDREL_ARTIFACTS=$wine_build/win32e2e-i686-artifacts
# The emulated program runs about three times slower, far more on a busy
# machine: every wait for a state may last that much longer.
export FENDREL_WAIT_SCALE=${FENDREL_WAIT_SCALE:-5}

start_xvfb "$work"

"$wineserver" -k 2>/dev/null || true
"$wineserver" -w 2>/dev/null || true
"$wineserver" -p
# Wine's services keep the handles they are started with: give them a file.
"$wine" cmd /c ver >"$work/warmup.log" 2>&1 </dev/null

status=0
for scenario in "$@"; do
  log "$scenario on the 32-bit program"
  bash "$repo/tests/win32e2e/$scenario.sh" || status=1
done
exit "$status"
