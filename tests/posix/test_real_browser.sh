#!/bin/bash
# A real browser on both roads: headless chromium requests the composed
# search address from a server on 127.0.0.1, query intact.
. "$FENDREL_POSIX_TESTS/lib.sh"
command -v chromium > /dev/null || { echo "chromium is not installed"; exit 77; }

start_server
# prefix + keywords with blanks turned into "+" + suffix
prefix="http://127.0.0.1:$port/search?q="
suffix="&lang=en&num=10"

# Navigator road: the wrapper as the user's browser.
export BROWSER="$FENDREL_POSIX_TESTS/chromium_wrapper.sh"
"$FENDREL_OPEN_ADDRESS" NN "${prefix}fendrel+bridge+test${suffix}" > "$tmp/out" || fail "the helper failed"
grep -q '^box' "$tmp/out" && fail "unexpected message: $(cat "$tmp/out")"
wait_for_line "$tmp/requests" "GET /search?q=fendrel+bridge+test&lang=en&num=10 HTTP/1.1" 60 ||
  fail "no request from the browser: $(cat "$tmp/requests" 2>/dev/null)"

# Explorer road: xdg-open hands the address to the same browser.
make_desktop_handler "$FENDREL_POSIX_TESTS/chromium_wrapper.sh"
"$FENDREL_OPEN_ADDRESS" IE "${prefix}gr"$'\xc3\xbc\xc3\x9f'"e+aus+k%C3%B6ln${suffix}" > "$tmp/out" ||
  fail "the helper failed"
grep -q '^box' "$tmp/out" && fail "unexpected message: $(cat "$tmp/out")"
# The browser sends the non-ASCII letters percent-encoded.
wait_for_line "$tmp/requests" "GET /search?q=gr%C3%BC%C3%9Fe+aus+k%C3%B6ln&lang=en&num=10 HTTP/1.1" 60 ||
  fail "no request through xdg-open: $(cat "$tmp/requests" 2>/dev/null)"
echo ok
