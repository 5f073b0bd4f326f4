// A stand-in browser for the benchmarks: appends the moment its first line
// runs (CLOCK_MONOTONIC, nanoseconds) to the file BENCH_STARTS names, and ends.
// Linked statically, so that moment follows the end of execve closely.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

int main() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const char* path = std::getenv("BENCH_STARTS");
  if (path == nullptr) return 2;
  char line[32];
  const int length = std::snprintf(line, sizeof line, "%lld\n",
                                   static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  const int file = open(path, O_WRONLY | O_APPEND | O_CREAT, 0644);
  if (file < 0) return 1;
  const bool written = write(file, line, static_cast<std::size_t>(length)) == length;
  close(file);
  return written ? 0 : 1;
}
