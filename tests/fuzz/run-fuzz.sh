#!/usr/bin/env bash
# Builds the settings fuzzer with clang (libFuzzer, ASan, UBSan) and runs it
# for a bounded time from the seed corpus.
#   run-fuzz.sh <work-dir> [seconds]
# Exit 77 when clang's fuzzer runtime is missing (ctest reports a skip).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/../.." && pwd)
work=${1:?usage: run-fuzz.sh <work-dir> [seconds]}
seconds=${2:-60}
mkdir -p "$work/gen/store" "$work/corpus" "$work/seeds" "$work/crashes"

cxx=${FENDREL_FUZZ_CXX:-}
for candidate in clang++-14 clang++; do
  [ -z "$cxx" ] && command -v "$candidate" >/dev/null && cxx=$candidate
done
if [ -z "$cxx" ] || ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, long) { return 0; }' |
    "$cxx" -x c++ -fsanitize=fuzzer - -o "$work/probe" 2>/dev/null; then
  echo "SKIP: no clang with libFuzzer (install clang and libclang-rt-14-dev)"
  exit 77
fi

cmake -DINPUT="$src/data/fendrel.ini" -DOUTPUT="$work/gen/store/ShippedSettingsData.cpp" \
  -P "$src/cmake/EmbedFile.cmake"
binary=$work/settings_fuzz
sources=("$src"/store/*.cpp "$src"/app/*.cpp "$src/platform/posix/FileSystem.cpp"
         "$work/gen/store/ShippedSettingsData.cpp" "$here/settings_fuzz.cpp")
newest=$(ls -t "${sources[@]}" "$src"/store/*.h "$src"/app/*.h | head -1)
if [ ! -x "$binary" ] || [ "$newest" -nt "$binary" ]; then
  echo "building $binary with $cxx"
  "$cxx" -std=c++20 -g -O1 -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined \
    -fno-sanitize-recover=undefined -I "$src" -I "$work/gen" "${sources[@]}" -o "$binary"
fi

cp "$src"/tests/fixtures/*.ini "$src/data/fendrel.ini" "$work/seeds/"
[ -d "$src/tests/win32/ini" ] && cp "$src"/tests/win32/ini/*.ini "$work/seeds/" 2>/dev/null || true

cd "$work/crashes"
status=0
# A finding must fail the test: libFuzzer's own exit code, 77, means "skipped" to ctest.
"$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  -error_exitcode=1 -timeout_exitcode=1 \
  -dict="$here/settings.dict" -print_final_stats=1 "$work/corpus" "$work/seeds" \
  >"$work/last-run.log" 2>&1 || status=$?
grep -a -E '^(#[0-9]+.*(INITED|DONE)|INVARIANT|==[0-9]+==ERROR|SUMMARY|stat::|Done)' \
  "$work/last-run.log" || true
if [ "$status" -ne 0 ]; then
  grep -a -A40 -E '^(INVARIANT|==[0-9]+==ERROR)' "$work/last-run.log" | head -80
  echo "fuzzer failed ($status); reproducer in $work/crashes, full log in $work/last-run.log"
fi
exit "$status"
