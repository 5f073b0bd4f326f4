/*
 * Tells how long the process has been running by subtracting its creation time, as the system
 * recorded it, from the present system time.
 */
#include <windows.h>

#include "platform/StartTrace.h"

namespace fendrel::platform {

double MillisecondsSinceProcessStart() {
  FILETIME created{}, exited{}, kernel{}, user{}, now{};
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  GetSystemTimePreciseAsFileTime(&now);
  const auto ticks = [](FILETIME time) {  // 100 ns
    return (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
  };
  // Ten thousand ticks make a millisecond: a difference of 250,000 gives 25.0.
  return static_cast<double>(ticks(now) - ticks(created)) / 1e4;
}

}  // namespace fendrel::platform
