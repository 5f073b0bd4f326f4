#!/bin/sh
# Runs a Windows program under 64-bit Wine without Wine's own diagnostics.
: "${WINEDEBUG:=-all}"
export WINEDEBUG
if [ -x /usr/lib/wine/wine64 ]; then
  exec /usr/lib/wine/wine64 "$@"
fi
exec wine "$@"
