#!/bin/sh
# A headless chromium that fetches the page it is given, prints it and exits.
# Its process group goes to $FENDREL_GROUPS so the test can end it whatever happens.
stat=$(cat /proc/$$/stat)
pgid=$(echo "$stat" | sed 's/^.*) //' | cut -d' ' -f3)
[ -n "${FENDREL_GROUPS:-}" ] && echo "$pgid" >> "$FENDREL_GROUPS"
profile=$(mktemp -d "${TMPDIR:-/tmp}/fendrel-chromium.XXXXXX")
mkdir "$profile/home"
HOME="$profile/home" chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
  --disable-background-networking --disable-component-update --disable-sync \
  --user-data-dir="$profile/data" --dump-dom "$@" > "$profile/dom" 2> "$profile/log"
status=$?
rm -rf "$profile"
exit $status
