#!/bin/bash
# The default browser on this desktop: xdg-open, which gives the address whole
# to the desktop's handler of web addresses. A file naming a browser that is
# missing moves to it without a box.
. "$FENDREL_POSIX_TESTS/lib.sh"

# Every argument a start gets, one NUL after each, appended: a start that
# should not have happened stays in the record.
cat > "$tmp/recorder" <<'SH'
#!/bin/sh
for a in "$@"; do printf '%s\0' "$a"; done >> "$FENDREL_RECORD"
SH
chmod +x "$tmp/recorder"
export FENDREL_RECORD="$tmp/record"
make_desktop_handler "$tmp/recorder"
opener=$(command -v xdg-open) || fail "xdg-open is not installed"

# wait_for_record N: until the record holds N arguments.
wait_for_record() {
  local steps=300
  until [ -f "$FENDREL_RECORD" ] && [ "$(tr -cd '\0' < "$FENDREL_RECORD" | wc -c)" -ge "$1" ]; do
    steps=$((steps - 1))
    [ "$steps" -gt 0 ] || return 1
    sleep 0.05
  done
}

address=$'https://127.0.0.1:9/find?q=na\xc3\xafve+"quoted"+\'single\'+$HOME+`id`&x=a b;c|d#top'
"$FENDREL_OPEN_ADDRESS" DEFAULT "$address" > "$tmp/out" || fail "the helper failed"
grep -qxF "DefaultBrowser=$opener" "$tmp/out" || fail "no default browser: $(cat "$tmp/out")"
grep -qxF "Option3Enabled=1" "$tmp/out" || fail "the option is not offered: $(cat "$tmp/out")"
grep -qxF "BrowserChoice=DEFAULT" "$tmp/out" || fail "the choice moved: $(cat "$tmp/out")"
grep -q '^box' "$tmp/out" && fail "unexpected message: $(cat "$tmp/out")"
wait_for_record 1 || fail "the handler was never started"
printf '%s\0' "$address" > "$tmp/expected"
cmp "$tmp/expected" "$FENDREL_RECORD" || fail "the handler received other arguments"

# Addresses the opener or the browser would take for an option are refused,
# and so is anything but a web address, which the opener would open by its
# kind. A last good address shows that none of them got through before it.
for refused in "--user-data-dir=$tmp/evil" " --renderer-cmd-prefix=$tmp/x.sh?q=" \
  "$tmp/recorder" "file://$tmp/recorder"; do
  "$FENDREL_OPEN_ADDRESS" DEFAULT "$refused" > "$tmp/out" || fail "the helper failed"
  grep -q '^box Fendrel critical:' "$tmp/out" || fail "no refusal of '$refused': $(cat "$tmp/out")"
done
"$FENDREL_OPEN_ADDRESS" DEFAULT "http://127.0.0.1:9/last" > "$tmp/out" || fail "the helper failed"
wait_for_record 2 || fail "the handler was not started for the last address"
printf '%s\0' "$address" "http://127.0.0.1:9/last" > "$tmp/expected"
cmp "$tmp/expected" "$FENDREL_RECORD" || fail "the handler got: $(tr '\0' ' ' < "$FENDREL_RECORD")"

# A desktop with the opener but no browser program: every command of the
# system except the browsers the Navigator road would find.
mkdir "$tmp/bin"
for program in /usr/local/bin/* /usr/bin/* /bin/*; do
  name=${program##*/}
  case " x-www-browser firefox firefox-esr chromium chromium-browser google-chrome epiphany-browser konqueror " in
    *" $name "*) continue ;;
  esac
  [ -e "$tmp/bin/$name" ] || ln -s "$program" "$tmp/bin/$name"
done
rm "$FENDREL_RECORD"
PATH="$tmp/bin" "$FENDREL_OPEN_ADDRESS" NN "http://127.0.0.1:9/?q=moved" > "$tmp/out" ||
  fail "the helper failed"
cat > "$tmp/expected" <<TEXT
NavigatorPath=
ExplorerPath=$tmp/bin/xdg-open
BrowserChoice=DEFAULT
Option1Enabled=1
Option2Enabled=0
DefaultBrowser=$tmp/bin/xdg-open
Option3Enabled=1
done
TEXT
diff "$tmp/expected" "$tmp/out" || fail "unexpected output"
wait_for_record 1 || fail "the handler was never started"
printf '%s\0' "http://127.0.0.1:9/?q=moved" > "$tmp/expected"
cmp "$tmp/expected" "$FENDREL_RECORD" || fail "the handler got: $(tr '\0' ' ' < "$FENDREL_RECORD")"
echo ok
