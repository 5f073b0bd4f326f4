/*
 * Prints one timing line per step and flushes it at once; the environment is read on the first
 * call only.
 */
#include "platform/StartTrace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fendrel::platform {

void TraceStep(const char* step) {
  static const bool on = [] {
    const char* value = std::getenv("FENDREL_TRACE");
    return value != nullptr && std::strcmp(value, "1") == 0;
  }();
  if (!on) return;
  // Zero at first, so the first line's gap equals its full time.
  static double previous = 0;
  const double now = MillisecondsSinceProcessStart();
  std::fprintf(stderr, "trace %8.2f ms  +%7.2f  %s\n", now, now - previous, step);
  std::fflush(stderr);
  previous = now;
}

}  // namespace fendrel::platform
