#!/usr/bin/env bash
# Runs a command with the Wine prefix of the suite set to other dots per
# inch, as a user's display setting of 150 or 200 % sets them, and sets the
# prefix back to 96 afterwards, whatever the command's end.
#
#   at-dpi.sh <dpi> <wine launcher> <command...>
set -euo pipefail
dpi=$1 wine=$2
shift 2
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)

# Wine reads the setting when its server starts.
set_dpi() {
  "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
    >/dev/null 2>&1 </dev/null
  "$wineserver" -k 2>/dev/null || true
  "$wineserver" -w 2>/dev/null || true
  "$wineserver" -p
  # The first program of a session starts Wine's services, which keep the
  # standard handles they are given: give them none of the test's.
  "$wine" cmd /c ver >/dev/null 2>&1 </dev/null
}
trap 'set_dpi 96' EXIT
set_dpi "$dpi"
"$@"
