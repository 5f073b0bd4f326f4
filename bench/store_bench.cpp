// Load and save of a full catalogue through LoadSettings/SaveSettings, and how
// many times each save replaces the file. Prints figures; asserts nothing.
//
//   store_bench [runs] [folder]   folder defaults to the system's temp folder

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/ProgramRecord.h"
#include "app/Settings.h"
#include "app/UserPrompt.h"

namespace {

using Clock = std::chrono::steady_clock;

// The capacity message of a full catalogue, answered at once.
class AnswerOk : public fendrel::UserPrompt {
 public:
  // Show would run inside the timed save, so it must not wait for anyone.
  Answer Show(const std::string&, const std::string&, Buttons, Icon) override {
    return Answer::Ok;
  }
};

std::string FullCatalogueText() {
  std::string text =
      "[general]\nstatusbar=1\nontop=0\nbrowser=NN\nleft=3000\ntop=1500\n"
      "[history]\n1=new york\n2=weather\n3=\n4=\n5=\n"
      "[engines]\ntotal=100\nstartup=1\n";
  // n % 9 spreads the 100 entries over nine categories, 0 to 8: entry 9 lands in Category 0, entry
  // 10 in Category 1.
  for (int n = 1; n <= 100; ++n) {
    const std::string id = std::to_string(n);
    text += "[" + id + "]\nname=Engine " + id + "\ncat=Category " + std::to_string(n % 9) +
            "\nhome=https://engine" + id + ".example.org/\nadv=https://engine" + id +
            ".example.org/advanced\npre=https://engine" + id +
            ".example.org/search?q=\nsuf=&lang=en\npic=\\logo\\engine" + id + ".bmp\n";
  }
  return text;
}

// Takes a copy, so the caller's samples keep their order. The list must not be empty; for an even
// count the upper middle value is returned, so 300 samples give the 151st smallest.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Counts how often a file of this name is moved into the watched folder.
class ReplacementCounter {
 public:
  explicit ReplacementCounter(const std::string& folder) {
    // Non-blocking, so that Drain can read until the queue is empty instead of hanging there.
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // The folder is watched, not the file: a rename puts a different file under the name, and a
    // watch on the old one would not follow it.
    if (fd_ >= 0) inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
  }
  ~ReplacementCounter() {
    if (fd_ >= 0) close(fd_);
  }
  bool ok() const { return fd_ >= 0; }

  // Events since the last call: {files moved in under `name`, files written}.
  std::pair<int, int> Drain(const std::string& name) {
    int moved = 0, written = 0;
    alignas(inotify_event) char buffer[8192];
    for (;;) {
      const ssize_t n = read(fd_, buffer, sizeof buffer);
      // An empty queue ends the loop with -1, as does a descriptor that was never opened; the
      // counts are then simply zero.
      if (n <= 0) break;
      for (char* p = buffer; p < buffer + n;) {
        const auto* event = reinterpret_cast<inotify_event*>(p);
        // Moves count only under the given name, while closed writes count for any file in the
        // folder, temporary ones included.
        if ((event->mask & IN_MOVED_TO) && event->len > 0 && name == event->name) ++moved;
        if (event->mask & IN_CLOSE_WRITE) ++written;
        // Events vary in length: the name after the fixed part takes event->len bytes, padding
        // included.
        p += sizeof(inotify_event) + event->len;
      }
    }
    return {moved, written};
  }

 private:
  int fd_ = -1;
};

}  // namespace

int main(int argc, char** argv) {
  // Text that atoi cannot read gives 0, which is raised to 1, so the medians and the per-save
  // divisions always have a sample.
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
  const std::filesystem::path base =
      argc > 2 ? std::filesystem::path(argv[2]) : std::filesystem::temp_directory_path();
  std::string pattern = (base / "fendrel-bench-XXXXXX").string();
  // mkdtemp overwrites the six X's in place, so pattern holds the real folder name afterwards.
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    return 1;
  }
  const std::string folder = pattern;
  const std::string file = folder + "/fendrel.ini";
  const std::string original = FullCatalogueText();

  AnswerOk prompt;
  ReplacementCounter counter(folder);
  std::vector<double> load_ms, save_ms, both_ms;
  int replacements = 0, writes = 0, failures = 0;

  for (int run = 0; run < runs; ++run) {
    // Each run starts from the same text. The temporary stream closes at the end of this
    // statement, so the file is complete before the load.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << original;
    // Discards the events of the benchmark's own write above, which would otherwise be counted as
    // the save's.
    counter.Drain("fendrel.ini");

    fendrel::ProgramRecord record;
    record.ProgramDir = folder;
    const auto t0 = Clock::now();
    fendrel::LoadSettings(record);
    // Ends the load and begins the save, so the keyword change and the setup object below fall
    // into the save's time.
    const auto t1 = Clock::now();
    // A change, so every save writes something new.
    record.History.RememberKeyword("run " + std::to_string(run));
    fendrel::RecordSetupControls setup(record);
    // The left edge moves with the run as well: run 5 saves 3005.
    const fendrel::SaveOutcome outcome =
        fendrel::SaveSettings(record, setup, {3000 + run, 1500}, prompt);
    const auto t2 = Clock::now();

    // A failed save is counted, but its times still enter the medians.
    if (!outcome.ok) ++failures;
    const auto [moved, written] = counter.Drain("fendrel.ini");
    replacements += moved;
    writes += written;
    const auto ms = [](auto d) { return std::chrono::duration<double, std::milli>(d).count(); };
    load_ms.push_back(ms(t1 - t0));
    save_ms.push_back(ms(t2 - t1));
    both_ms.push_back(ms(t2 - t0));
  }

  std::printf("store_bench: 100-entry catalogue (%zu bytes), %d runs, folder %s\n",
              original.size(), runs, base.c_str());
  std::printf("  LoadSettings        median %.3f ms\n", Median(load_ms));
  std::printf("  SaveSettings        median %.3f ms (includes fsync of file and folder)\n",
              Median(save_ms));
  // The median of each run's own total, which need not equal the sum of the two medians above.
  std::printf("  load + save         median %.3f ms   (goal: under 2 ms)\n", Median(both_ms));
  if (counter.ok()) {
    std::printf("  file replacements   %.2f per save (renames onto fendrel.ini)\n",
                static_cast<double>(replacements) / runs);
    std::printf("  files written       %.2f per save\n", static_cast<double>(writes) / runs);
  } else {
    std::printf("  file replacements   not counted (inotify unavailable)\n");
  }
  if (failures > 0) std::printf("  FAILED saves        %d\n", failures);

  std::filesystem::remove_all(folder);
  // Only failed saves affect the exit status; missing the time goal does not.
  return failures == 0 ? 0 : 1;
}
