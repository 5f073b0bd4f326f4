// Starting the browser, from the call to the started program's first line, in
// a process about the size of the running program: the starter as it is
// (posix_spawn) against the one before it (fork, setsid, fork again, exec),
// alternately. Prints figures; asserts nothing.
//
//   starter_bench STAMP_PROGRAM [runs] [megabytes]
// STAMP_PROGRAM is exec_stamp; the process first fills this many megabytes
// (default 30) so that copying it costs what copying the program costs.

#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/posix/PosixProcessStarter.h"

namespace {

long long Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The starter before posix_spawn, reduced to its costs: a fork of this
// process, a new session, a second fork so that nothing is left to collect,
// /dev/null streams, and a pipe that reports a failed exec.
bool StartByForkingTwice(const char* program) {
  int report[2];
  if (pipe2(report, O_CLOEXEC) < 0) return false;
  const pid_t child = fork();
  if (child == 0) {
    close(report[0]);
    setsid();
    if (fork() > 0) _exit(0);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    if (null > 2) close(null);
    syscall(SYS_close_range, 3u, ~0u, 1u << 2);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    char* const argv[] = {const_cast<char*>(program), nullptr};
    execv(program, argv);
    const int error = errno;
    [[maybe_unused]] ssize_t ignored = write(report[1], &error, sizeof error);
    _exit(127);
  }
  close(report[1]);
  waitpid(child, nullptr, 0);
  int error = 0;
  const bool failed = read(report[0], &error, sizeof error) == sizeof error;
  close(report[0]);
  return child > 0 && !failed;
}

bool StartBySpawning(const char* program) {
  static fendrel::platform::posix::PosixProcessStarter starter;
  std::string reason;
  return starter.StartProgram(program, {}, reason);
}

struct Sample {
  long long returned = -1;    // the call's own time: both starters return once execve is done
  long long first_line = -1;  // to the stand-in's first line
};

Sample Measure(bool (*start)(const char*), const char* program, const std::string& stamps) {
  std::filesystem::remove(stamps);
  Sample sample;
  const long long begin = Now();
  if (!start(program)) return sample;
  sample.returned = Now() - begin;
  long long stamp = 0;
  for (int i = 0; i < 10000 && stamp == 0; ++i) {
    std::ifstream(stamps) >> stamp;
    if (stamp == 0) usleep(200);
  }
  if (stamp > 0) sample.first_line = stamp - begin;
  return sample;
}

double MedianMs(std::vector<long long> values) {
  if (values.empty()) return -1;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2] / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: starter_bench STAMP_PROGRAM [runs] [megabytes]\n");
    return 2;
  }
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 50;
  const std::size_t megabytes = argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 30;
  std::vector<char> ballast(megabytes << 20);
  for (std::size_t at = 0; at < ballast.size(); at += 4096) ballast[at] = 1;

  const std::string stamps =
      std::filesystem::temp_directory_path() / ("starter_bench." + std::to_string(getpid()));
  setenv("BENCH_STARTS", stamps.c_str(), 1);
  std::vector<long long> spawn_returned, spawn_first, fork_returned, fork_first;
  int failures = 0;
  for (int run = 0; run < runs; ++run) {
    const Sample a = Measure(StartBySpawning, argv[1], stamps);
    const Sample b = Measure(StartByForkingTwice, argv[1], stamps);
    if (a.first_line < 0 || b.first_line < 0) ++failures;
    if (a.first_line >= 0) {
      spawn_returned.push_back(a.returned);
      spawn_first.push_back(a.first_line);
    }
    if (b.first_line >= 0) {
      fork_returned.push_back(b.returned);
      fork_first.push_back(b.first_line);
    }
  }
  std::filesystem::remove(stamps);
  std::printf("starter_bench: %d starts each, in a process of %zu MB more (medians)\n", runs,
              megabytes);
  std::printf(
      "  call to execve done (the call returns)   posix_spawn %.2f ms   before (two forks)"
      " %.2f ms\n",
      MedianMs(spawn_returned), MedianMs(fork_returned));
  std::printf(
      "  call to the browser's first line         posix_spawn %.2f ms   before (two forks)"
      " %.2f ms\n",
      MedianMs(spawn_first), MedianMs(fork_first));
  if (failures > 0) std::printf("  FAILED starts: %d\n", failures);
  return failures == 0 ? 0 : 1;
}
