#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in a build folder of their own and runs the test
# suite there (the end-to-end and fuzz labels are left to the normal build:
# they drive the same code through slower paths).
#   tests/sanitize/run-sanitized.sh [build-dir]   (default: build-sanitize)
set -euo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$src/build-sanitize}
here=$src/tests/sanitize

cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DFENDREL_SANITIZE=ON -DFENDREL_TESTS=ON >/dev/null
cmake --build "$build" -j "${FENDREL_JOBS:-2}"
# The test command builds every tree before it runs any test.
[ "${FENDREL_BUILD_ONLY:-0}" = 1 ] && exit 0

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$here/lsan.supp:print_suppressions=0
ctest --test-dir "$build" --output-on-failure -j "${FENDREL_JOBS:-2}" -LE 'e2e|fuzz' "${@:2}"
