#!/usr/bin/env bash
# Shows the three windows with the gallery under Wine on the X display of the
# Wine suite, with a window manager for the title bars, and keeps a
# screenshot once the gallery has painted them and the screen shows them;
# then the close command on the strip ends the gallery. Fails unless the
# gallery shows all three windows and ends well.
#
#   gallery-screenshot.sh <wine launcher> <fendrel_gallery.exe> <logo.bmp> <out.png> [<scale>]
#
# At a scale of 1.5 the windows take half as much room again.
set -euo pipefail
wine=$1 gallery=$2 logo=$3 out=$4 scale=${5:-1}
source "$(dirname "$0")/../support/scenario.sh"
mkdir -p "$(dirname "$out")"
scenario_begin gallery-screenshot "$(dirname "$out")/gallery-screenshot" 0
crop=$(awk -v s="$scale" 'BEGIN { printf "%d", 600 * s }')

for tool in openbox xdotool wmctrl; do
  command -v "$tool" >/dev/null || fail "$tool is needed (the Wine suite installs it)"
done
start_openbox
# The help bars name the control under the pointer: it stays off the windows.
xdotool mousemove 1023 767

# Wine reaches the files through its drive for the root folder.
windows_path() { echo "Z:$(tr / '\\' <<<"$1")"; }
painted=$SCENARIO_WORK/painted
"$wine" "$gallery" --logo "$(windows_path "$logo")" --painted "$(windows_path "$painted")" \
  >"$SCENARIO_WORK/gallery.log" 2>&1 </dev/null &
program=$!
own_process "$program"
wait_until 60 test -e "$painted" || fail "the gallery did not paint its windows"

titles=("Fendrel" "Fendrel SETUP" "Edit an entry")
ids=()
for title in "${titles[@]}"; do
  id=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -1) ||
    fail "the gallery does not show \"$title\""
  [ -n "$id" ] || fail "the gallery does not show \"$title\""
  ids+=("$id")
done

# What the screen shows: every window's client area drawn (more than one
# colour), and nothing changing any more from one screenshot to the next.
drawn() {  # SHOT WID
  local info x y w h
  info=$(xwininfo -id "$2")
  x=$(awk '/Absolute upper-left X:/ { print $NF }' <<<"$info")
  y=$(awk '/Absolute upper-left Y:/ { print $NF }' <<<"$info")
  w=$(awk '/Width:/ { print $NF }' <<<"$info")
  h=$(awk '/Height:/ { print $NF }' <<<"$info")
  [ "$(convert "$1" -crop "${w}x$h+$x+$y" +repage -format %k info:)" -gt 1 ]
}
shots=0
settled() {
  local shot=$SCENARIO_WORK/shot-$((shots % 2)).png before=$SCENARIO_WORK/shot-$(((shots + 1) % 2)).png id
  shots=$((shots + 1))
  import -window root "$shot"
  for id in "${ids[@]}"; do drawn "$shot" "$id" || return 1; done
  [ "$shots" -gt 1 ] && compare -metric AE "$before" "$shot" null: 2>/dev/null
}
wait_until 30 settled || fail "the screen did not come to show the three windows painted"
# Cut to the windows with a small black margin.
convert "$SCENARIO_WORK/shot-$(((shots - 1) % 2)).png" -crop "${crop}x${crop}+0+0" +repage \
  -trim +repage -bordercolor black -border 8 "$out"

# The strip's close command ends the gallery.
wmctrl -F -c Fendrel
wait_gone "$program" 30 || fail "the close command on the strip did not end the gallery"
status=0
wait "$program" || status=$?
[ "$status" -eq 0 ] || fail "the gallery ended with exit code $status"
echo "gallery-screenshot: $out"
