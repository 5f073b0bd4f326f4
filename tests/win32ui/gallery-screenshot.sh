#!/usr/bin/env bash
# Shows the three windows with the gallery under Wine on the X display of the
# Wine suite, with a window manager for the title bars, and keeps a
# screenshot. Fails unless the gallery shows all three windows and ends well.
#
#   gallery-screenshot.sh <wine launcher> <fendrel_gallery.exe> <logo.bmp> <out.png> [<scale>]
#
# At a scale of 1.5 the windows take half as much room again.
set -euo pipefail
wine=$1 gallery=$2 logo=$3 out=$4 scale=${5:-1}
crop=$(awk -v s="$scale" 'BEGIN { printf "%d", 600 * s }')
mkdir -p "$(dirname "$out")"

manager=""
if command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  manager=$!
fi
cleanup() {
  if [ -n "$manager" ]; then
    kill "$manager" 2>/dev/null || true
    wait "$manager" 2>/dev/null || true
  fi
}
trap cleanup EXIT

# Wine reaches the logo through its drive for the root folder.
windows_logo="Z:$(tr / '\\' <<<"$logo")"
"$wine" "$gallery" --logo "$windows_logo" --seconds 12 >/dev/null 2>&1 &
program=$!

titles=("Fendrel" "Fendrel SETUP" "Edit an entry")
shown=0
for _ in $(seq 1 80); do
  tree=$(xwininfo -root -tree 2>/dev/null || true)
  shown=0
  for title in "${titles[@]}"; do
    grep -qF "\"$title\"" <<<"$tree" && shown=$((shown + 1))
  done
  [ "$shown" -eq ${#titles[@]} ] && break
  sleep 0.25
done
# Painted, and the pointer out of the way.
sleep 2
# Cut to the windows with a small black margin.
import -window root "$out.whole.png"
convert "$out.whole.png" -crop "${crop}x${crop}+0+0" +repage -trim +repage -bordercolor black -border 8 "$out"
rm -f "$out.whole.png"
status=0
wait "$program" || status=$?
if [ "$shown" -ne ${#titles[@]} ]; then
  echo "gallery-screenshot: only $shown of the ${#titles[@]} windows showed" >&2
  exit 1
fi
echo "gallery-screenshot: $out"
exit "$status"
