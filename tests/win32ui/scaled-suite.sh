#!/usr/bin/env bash
# The Windows toolkit with the Wine prefix of the suite at 144 and then 192
# dots per inch, as a user's display setting of 150 or 200 % sets them: the
# cases whose sizes, texts, pictures and the windows' scale follow the
# screen's, and at 144 the three windows of the gallery for a screenshot. The
# prefix is set back to 96 afterwards, whatever the end.
#
#   scaled-suite.sh <wine launcher> <win32ui_tests.exe> <gallery-screenshot.sh arguments...>
set -euo pipefail
wine=$1 tests=$2
shift 2
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)

# Wine reads the setting when its server starts.
set_dpi() {
  "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
    >/dev/null 2>&1 </dev/null
  "$wineserver" -k 2>/dev/null || true
  "$wineserver" -w 2>/dev/null || true
  # The server outlives this script: it must not hold ctest's output open.
  "$wineserver" -p </dev/null >/dev/null 2>&1
  # The first program of a session starts Wine's services, which keep the
  # standard handles they are given: give them none of the test's.
  "$wine" cmd /c ver >/dev/null 2>&1 </dev/null
}
trap 'set_dpi 96' EXIT

sizes="WindowStyles.ClosedDropDown*:Scaling.TextsShowWhole*:Win32/ToolkitConformance.AWindowsDpiScale*"
set_dpi 144
"$wine" "$tests" --gtest_filter="$sizes:WindowStyles.ClientAreas*:WindowStyles.TheStripTakes*:Pictures.TheDesignedPictures*:Pictures.LogosFit*"
bash "$(dirname "$0")/gallery-screenshot.sh" "$wine" "$@"
set_dpi 192
"$wine" "$tests" --gtest_filter="$sizes"
