#!/usr/bin/env bash
# Fails unless every DLL the Windows executables import is part of Windows
# itself, so that the program runs from its folder with nothing installed.
#
#   tests/win32ui/check-imports.sh [--machine i386|x86-64] program.exe...
#
# With --machine each executable must also be built for that processor
# (i386: the 32-bit program, which runs on every Windows).
set -euo pipefail

machine=""
if [ "${1:-}" = --machine ]; then
  machine=${2:?--machine needs i386 or x86-64}
  shift 2
fi
[ $# -gt 0 ] || {
  echo "usage: check-imports.sh [--machine i386|x86-64] program.exe..." >&2
  exit 2
}

# Windows' own libraries that a static mingw-w64 build may link against.
allowed='^(kernel32|user32|gdi32|comctl32|comdlg32|advapi32|ole32|oleaut32|shell32|shlwapi|uxtheme|ws2_32|msvcrt)\.dll$'

# Either mingw-w64 objdump reads both 32- and 64-bit executables.
objdump=$(command -v x86_64-w64-mingw32-objdump || command -v i686-w64-mingw32-objdump) || {
  echo "check-imports: no mingw-w64 objdump found" >&2
  exit 1
}

status=0
for exe in "$@"; do
  if [ ! -f "$exe" ]; then
    echo "check-imports: $exe is missing (tools/dev test and tools/dev windows build it)" >&2
    status=1
    continue
  fi
  format=$("$objdump" -f "$exe" 2>/dev/null | sed -n 's/.*file format pei-//p')
  if [ -z "$format" ]; then
    echo "check-imports: $exe is no Windows executable" >&2
    status=1
    continue
  fi
  if [ -n "$machine" ] && [ "$format" != "$machine" ]; then
    echo "check-imports: $exe is built for $format, not $machine" >&2
    status=1
    continue
  fi
  imports=$("$objdump" -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u)
  if [ -z "$imports" ]; then
    echo "check-imports: no imports found in $exe" >&2
    status=1
    continue
  fi
  foreign=$(grep -Ev "$allowed" <<<"$imports" || true)
  if [ -n "$foreign" ]; then
    echo "check-imports: $exe imports DLLs that Windows does not bring:" >&2
    echo "$foreign" >&2
    status=1
  else
    echo "$exe (pei-$format): $(tr '\n' ' ' <<<"$imports")"
  fi
done
exit "$status"
