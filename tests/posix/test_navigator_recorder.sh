#!/bin/bash
# Navigator road on this desktop: the user's $BROWSER is started with the
# address as its one argument, byte for byte.
. "$FENDREL_POSIX_TESTS/lib.sh"

mkdir -p "$tmp/bin dir"
cp "$FENDREL_POSIX_TESTS/recorder.sh" "$tmp/bin dir/recorder"
export FENDREL_RECORD="$tmp/record"
export BROWSER="no-such-browser:$tmp/bin dir/recorder"

address=$'http://127.0.0.1:8080/search?q=gr\xc3\xbc\xc3\x9fe+"quoted"+\'single\'+$HOME+`id`&lang=de;x=a b|c#fr\xe2\x82\xac'
"$FENDREL_OPEN_ADDRESS" NN "$address" > "$tmp/out" || fail "the helper failed"
grep -qxF "NavigatorPath=$tmp/bin dir/recorder" "$tmp/out" || fail "browser not found: $(cat "$tmp/out")"
grep -q '^box' "$tmp/out" && fail "unexpected message: $(cat "$tmp/out")"

wait_for "$FENDREL_RECORD" 15 || fail "the browser was never started"
printf '%s\0' "$address" > "$tmp/expected"
cmp "$tmp/expected" "$FENDREL_RECORD" || fail "the browser received other arguments"

# An address the browser would take for an option is refused with a message,
# also behind blanks, which browsers trim before they look for a "-".
rm "$FENDREL_RECORD"
for evil in "--user-data-dir=$tmp/evil" " --renderer-cmd-prefix=$tmp/x.sh?q=" $'\t\n -x'; do
  "$FENDREL_OPEN_ADDRESS" NN "$evil" > "$tmp/out" || fail "the helper failed"
  grep -q 'begins with "-"' "$tmp/out" || fail "no refusal of '$evil': $(cat "$tmp/out")"
done
sleep 1
[ -e "$FENDREL_RECORD" ] && fail "the browser was started with: $(tr '\0' ' ' < "$FENDREL_RECORD")"
echo ok
