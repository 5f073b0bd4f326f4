// Start-up to the first paint of the filled main window against a bare
// window that shows and quits, run alternately on the same display; wall time
// and peak resident memory of each. Prints figures; asserts nothing.
//
//   startup_bench [--via LOADER] [--label TEXT] [--memory-goal RATIO]
//                 PROGRAM BARE_WINDOW [runs]
// PROGRAM is the program in its own folder (with fendrel.ini); it is run with
// FENDREL_EXIT_AFTER_START=1, so it ends after its first paint without saving.
// With --via both are started as "LOADER PROGRAM" (Wine's loader for Windows
// programs: it becomes the Windows process, so its peak resident memory is
// the program's own; the wineserver is not counted).

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Sample {
  double ms = 0;
  double cpu_ms = 0;  // user + system
  long rss_kb = 0;
  bool ok = false;
};

Sample RunOnce(const char* loader, const char* program) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    setenv("FENDREL_EXIT_AFTER_START", "1", 1);
    if (loader != nullptr) {
      execl(loader, loader, program, static_cast<char*>(nullptr));
    } else {
      execl(program, program, static_cast<char*>(nullptr));
    }
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  Sample sample;
  sample.ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  sample.rss_kb = usage.ru_maxrss;
  const auto ms = [](timeval t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  sample.cpu_ms = ms(usage.ru_utime) + ms(usage.ru_stime);
  sample.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return sample;
}

template <typename T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const char* loader = nullptr;
  std::string label;
  double memory_goal = 1.10;
  int at = 1;
  for (; at + 1 < argc && std::strncmp(argv[at], "--", 2) == 0; at += 2) {
    const std::string option = argv[at];
    if (option == "--via") {
      loader = argv[at + 1];
    } else if (option == "--label") {
      label = argv[at + 1];
    } else if (option == "--memory-goal") {
      memory_goal = std::atof(argv[at + 1]);
    } else {
      break;
    }
  }
  if (argc - at < 2) {
    std::fprintf(stderr,
                 "usage: startup_bench [--via LOADER] [--label TEXT] [--memory-goal RATIO] "
                 "PROGRAM BARE_WINDOW [runs]\n");
    return 2;
  }
  const char* program = argv[at];
  const char* bare = argv[at + 1];
  const int runs = argc - at > 2 ? std::max(1, std::atoi(argv[at + 2])) : 30;
  std::vector<double> program_ms, bare_ms, program_cpu, bare_cpu;
  std::vector<long> program_kb, bare_kb;
  int failures = 0;
  RunOnce(loader, program);  // warm the file cache for both
  RunOnce(loader, bare);
  for (int run = 0; run < runs; ++run) {
    // Alternate the order so neither always runs second.
    for (int turn = 0; turn < 2; ++turn) {
      const bool program_turn = (run + turn) % 2 == 0;
      const Sample sample = RunOnce(loader, program_turn ? program : bare);
      if (!sample.ok) ++failures;
      (program_turn ? program_ms : bare_ms).push_back(sample.ms);
      (program_turn ? program_cpu : bare_cpu).push_back(sample.cpu_ms);
      (program_turn ? program_kb : bare_kb).push_back(sample.rss_kb);
    }
  }
  const double pm = Median(program_ms), bm = Median(bare_ms);
  const double pk = Median(program_kb) / 1024.0, bk = Median(bare_kb) / 1024.0;
  if (label.empty()) {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* text = std::getenv("BARE_WINDOW_TEXT");
    label = std::string(platform != nullptr ? platform : "on the X display") + ", bare window " +
            (text != nullptr && std::string(text) == "1" ? "with a line of text" : "empty");
  }
  std::printf("startup_bench: %d runs each, %s\n", runs, label.c_str());
  std::printf(
      "  start-up to first paint   program %.1f ms   bare window %.1f ms   ratio %.2f"
      "   (goal <= 1.10)\n",
      pm, bm, pm / bm);
  const double pc = Median(program_cpu), bc = Median(bare_cpu);
  std::printf("  processor time (user+sys) program %.1f ms   bare window %.1f ms   ratio %.2f\n",
              pc, bc, pc / bc);
  // Each run's two starts follow one another: the median of their ratios
  // leaves out most of what other work on the machine adds to either.
  const auto pair_ratios = [&](const auto& program_values, const auto& bare_values) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < program_values.size(); ++i) {
      ratios.push_back(static_cast<double>(program_values[i]) / static_cast<double>(bare_values[i]));
    }
    return Median(ratios);
  };
  std::printf("  median of the runs' ratios: time %.2f   processor %.2f   memory %.2f\n",
              pair_ratios(program_ms, bare_ms), pair_ratios(program_cpu, bare_cpu),
              pair_ratios(program_kb, bare_kb));
  std::printf(
      "  peak resident memory      program %.1f MB   bare window %.1f MB   ratio %.2f"
      "   (goal <= %.2f)\n",
      pk, bk, pk / bk, memory_goal);
  if (failures > 0) std::printf("  FAILED runs: %d\n", failures);
  return failures == 0 ? 0 : 1;
}
