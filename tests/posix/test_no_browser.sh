#!/bin/bash
# A desktop with neither browser: the start-up message, and searches open
# nothing, without failing.
. "$FENDREL_POSIX_TESTS/lib.sh"

mkdir "$tmp/empty"
unset BROWSER
PATH="$tmp/empty" "$FENDREL_OPEN_ADDRESS" NN "http://example.com/?q=x" > "$tmp/out" ||
  fail "the helper failed"
cat > "$tmp/expected" <<'TEXT'
box Fendrel critical:
Both Netscape Navigator
and Internet Explorer are
not found on your computer

Fendrel will not function !
.
NavigatorPath=
ExplorerPath=
BrowserChoice=NN
Option1Enabled=0
Option2Enabled=0
DefaultBrowser=
Option3Enabled=0
done
TEXT
diff "$tmp/expected" "$tmp/out" || fail "unexpected output"
echo ok
