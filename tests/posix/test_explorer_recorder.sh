#!/bin/bash
# Explorer road on this desktop: the automation object hands the address to
# xdg-open, which gives it whole to the desktop's handler of web addresses.
. "$FENDREL_POSIX_TESTS/lib.sh"

cp "$FENDREL_POSIX_TESTS/recorder.sh" "$tmp/recorder"
export FENDREL_RECORD="$tmp/record"
make_desktop_handler "$tmp/recorder"

address=$'https://example.org/find?q=na\xc3\xafve+"quoted"+\'single\'&x=a b;c|d#top'
"$FENDREL_OPEN_ADDRESS" IE "$address" > "$tmp/out" || fail "the helper failed"
grep -qxF "ExplorerPath=$(command -v xdg-open)" "$tmp/out" || fail "xdg-open not found: $(cat "$tmp/out")"
grep -q '^box' "$tmp/out" && fail "unexpected message: $(cat "$tmp/out")"

wait_for "$FENDREL_RECORD" 15 || fail "the handler was never started"
printf '%s\0' "$address" > "$tmp/expected"
cmp "$tmp/expected" "$FENDREL_RECORD" || fail "the handler received other arguments"

# The URL opener starts a program with the address too: an address that
# program would read as an option is refused, blanks before it or not.
rm "$FENDREL_RECORD"
for evil in "--user-data-dir=$tmp/evil" " --renderer-cmd-prefix=$tmp/x.sh?q="; do
  "$FENDREL_OPEN_ADDRESS" IE "$evil" > "$tmp/out" || fail "the helper failed"
  grep -q 'begins with "-"' "$tmp/out" || fail "no refusal of '$evil': $(cat "$tmp/out")"
done
sleep 1
[ -e "$FENDREL_RECORD" ] && fail "the handler was started with: $(tr '\0' ' ' < "$FENDREL_RECORD")"
echo ok
