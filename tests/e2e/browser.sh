#!/usr/bin/env bash
# The browser the program hands addresses to: notes when it was started and
# with what, then lets headless chromium fetch the page and exit.
printf '%s %s\n' "$(date +%s.%N)" "$*" >>"${E2E_WORK:?}/browser-starts.log"
echo $$ >>"$E2E_WORK/browser-pids"
[ "${E2E_BROWSER_FETCH:-1}" = 0 ] && exit 0
profile=$(mktemp -d "$E2E_WORK/chromium-XXXXXX")
exec env HOME="$profile" chromium --headless --no-sandbox --disable-gpu --disable-quic \
  --no-first-run --disable-background-networking --disable-component-update --disable-sync \
  --user-data-dir="$profile" --dump-dom "$@" >/dev/null 2>>"$E2E_WORK/chromium.log"
