#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/StartTrace.h"

namespace fendrel::platform {

// The kernel records a process's start in clock ticks since boot (10 ms
// here), so this is that coarse; the steps after it are measured finely.
double MillisecondsSinceProcessStart() {
  static const double started_ms = [] {
    std::ifstream file("/proc/self/stat");
    std::string line;
    std::getline(file, line);
    // The fields after the command's name, which closes with the last ")".
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos) return 0.0;
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    // The start time is field 22; the text from the state on begins at field 3.
    for (int at = 3; at < 22 && fields >> field; ++at) {
    }
    unsigned long long ticks = 0;
    fields >> ticks;
    return static_cast<double>(ticks) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
  }();
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6 -
         started_ms;
}

}  // namespace fendrel::platform
