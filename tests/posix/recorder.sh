#!/bin/sh
# A stand-in browser: writes its arguments, one NUL after each, to
# $FENDREL_RECORD, in one step.
{ for a in "$@"; do printf '%s\0' "$a"; done; } > "$FENDREL_RECORD.tmp"
mv "$FENDREL_RECORD.tmp" "$FENDREL_RECORD"
