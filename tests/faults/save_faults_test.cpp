// The settings file under faults: a save killed at random moments, a full
// file system and a read-only one. Whatever happens, fendrel.ini is byte for
// byte the old file or the new one.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "app/ProgramRecord.h"
#include "app/Settings.h"
#include "app/UserPrompt.h"
#include "platform/FileSystem.h"
#include "tests/core/TestFiles.h"

namespace fendrel {
namespace {

using test::ReadBytes;
using testing::TempFolder;
using test::WriteBytes;

// Answers at once, so a save in a child process never waits for a person.
class AnswerOk : public UserPrompt {
 public:
  Answer Show(const std::string&, const std::string&, Buttons, Icon) override { return Answer::Ok; }
};

// A catalogue of 60 entries, so a save has a good deal to write.
std::string OldSettings() {
  // The values here differ from those LoadChangeSave sets, so a finished save cannot end with the
  // same bytes. The total must match the number of sections added below.
  std::string text =
      "[general]\nstatusbar=1\nontop=0\nbrowser=NN\nleft=3000\ntop=1500\n"
      "[history]\n1=old\n2=\n3=\n4=\n5=\n[engines]\ntotal=60\nstartup=1\n";
  for (int n = 1; n <= 60; ++n) {
    const std::string id = std::to_string(n);
    text += "[" + id + "]\nname=Engine " + id + "\ncat=Web\nhome=https://e" + id +
            ".example/\nadv=\npre=https://e" + id + ".example/?q=\nsuf=\npic=\n";
  }
  return text;
}

// What the killed process does: load, change nearly every line, save.
bool LoadChangeSave(const std::string& dir) {
  // Nothing here depends on time or chance: the same old file gives the same new bytes on each
  // full run, which lets the kill test compare against a single reference.
  ProgramRecord record;
  record.ProgramDir = dir;
  LoadSettings(record);
  record.HelpBarsOn = 0;
  record.BrowserChoice = "IE";
  record.History.RememberKeyword("a new keyword");
  for (int n = 1; n <= record.Catalogue.EngineCount; ++n) {
    EngineEntry entry = record.Catalogue.Entry(n);
    entry.name += " (renamed)";
    entry.suffix = "&lang=en";
    record.Catalogue.UpdateEntry(n, entry);
  }
  // DeleteEntry removes the current entry. With the last of 60 chosen, nothing has to move down
  // and section 60 is the one retired.
  record.Catalogue.CurrentEngine = 60;
  record.Catalogue.DeleteEntry();  // one section retired as well
  RecordSetupControls setup(record);
  AnswerOk prompt;
  return SaveSettings(record, setup, {4500, 3000}, prompt).ok;
}

int CountTempFiles(const std::string& dir) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    // Counts whatever is not the settings file, so a file that a test adds itself, such as the
    // filler, is counted too.
    if (entry.path().filename() != "fendrel.ini") ++count;
  }
  return count;
}

// Files beside fendrel.ini that do not carry the temporary form: a killed save
// may leave only files the next save can tell for its own.
std::vector<std::string> UnknownFiles(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name != "fendrel.ini" && !platform::IsTemporaryName(name, "fendrel.ini")) {
      names.push_back(name);
    }
  }
  return names;
}

TEST(SaveFaults, KilledAtRandomMomentsLeavesTheOldOrTheNewFile) {
  constexpr int kRuns = 200;
  TempFolder dir;
  const std::string file = dir / "fendrel.ini";
  const std::string old_bytes = OldSettings();

  // The new file, and how long a whole run takes, from one run left alone.
  WriteBytes(file, old_bytes);
  const auto t0 = std::chrono::steady_clock::now();
  const pid_t reference = fork();
  // _exit ends the child without running the exit handlers or flushing the output buffers it
  // inherited from the test process. The exit code carries the result of the save.
  if (reference == 0) _exit(LoadChangeSave(dir.path()) ? 0 : 1);
  int status = 0;
  waitpid(reference, &status, 0);
  const auto full_run = std::chrono::steady_clock::now() - t0;
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const std::string new_bytes = ReadBytes(file);
  ASSERT_NE(new_bytes, old_bytes);
  // Kills are spread over a fifth more than a whole run takes, so some fall after the replacement:
  // 5000 us gives a range of 0 to 6000. The floor of 200 keeps a range to draw from when the run
  // is very short.
  const auto span_us = std::max<long>(
      200, std::chrono::duration_cast<std::chrono::microseconds>(full_run).count() * 6 / 5);

  // The seed is printed with a failure; using it again repeats the delays, though not the exact
  // moment each kill lands.
  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  std::uniform_int_distribution<long> delay_us(0, span_us);
  int kept_old = 0, got_new = 0, mixed = 0, finished = 0;
  for (int run = 0; run < kRuns; ++run) {
    // Each run starts from the old file again, but temporary files of earlier kills stay, so later
    // saves also work beside leftovers.
    WriteBytes(file, old_bytes);
    const long delay = delay_us(random);
    const pid_t child = fork();
    if (child == 0) _exit(LoadChangeSave(dir.path()) ? 0 : 1);
    const timespec pause{0, delay * 1000};
    nanosleep(&pause, nullptr);
    // SIGKILL cannot be caught, so the child gets no chance to clean up. A child that has already
    // ended keeps its process id until waitpid collects it, so the signal cannot hit another
    // process.
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    // True only for a child that ended by itself before the signal came.
    if (WIFEXITED(status)) ++finished;

    const std::string now = ReadBytes(file);
    if (now == old_bytes) {
      ++kept_old;
    } else if (now == new_bytes) {
      ++got_new;
    } else {
      ++mixed;
      ADD_FAILURE() << "run " << run << " (delay " << delay << " us, seed " << seed
                    << ") left a file that is neither: " << now.size() << " bytes";
    }
  }
  const int leftovers = CountTempFiles(dir.path());
  std::printf(
      "%d kills over 0-%ld us (a whole run takes %ld us): old file %d, new file %d, mixed %d; "
      "%d runs finished before the kill; %d temporary files left behind\n",
      kRuns, span_us,
      static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(full_run).count()),
      kept_old, got_new, mixed, finished, leftovers);
  EXPECT_EQ(mixed, 0);
  // Without at least one kill on each side of the replacement, a mixed count of 0 would prove
  // little.
  EXPECT_GT(kept_old, 0) << "no kill landed before the file was replaced";
  EXPECT_GT(got_new, 0) << "no run got as far as replacing the file";
  // A killed run may leave one temporary file at most, and a finished run none.
  EXPECT_LE(leftovers, kRuns - finished);
  EXPECT_EQ(UnknownFiles(dir.path()), std::vector<std::string>{});

  // Leftover temporary files are never taken for the settings.
  ProgramRecord record;
  record.ProgramDir = dir.path();
  // The last run may have left either version, so the old one is put back before loading beside
  // the leftovers.
  WriteBytes(file, old_bytes);
  LoadSettings(record);
  // The four empty history keys give no items.
  EXPECT_EQ(record.History.Items(), std::vector<std::string>{"old"});
  EXPECT_EQ(record.Catalogue.EngineCount, 60);
}

// A tmpfs of its own, mounted for one test; skipped where mounting is not allowed.
class ScratchMount {
 public:
  ScratchMount(const std::string& options) {
    // Mounting needs privileges that an ordinary user or a container often lacks. The reason is
    // kept for the skip message instead of failing the test.
    if (mount("fendrel-faults", dir_.path().c_str(), "tmpfs", 0, options.c_str()) == 0) {
      mounted_ = true;
    } else {
      why_ = std::string("mounting a tmpfs is not permitted here: ") + std::strerror(errno);
    }
  }
  ~ScratchMount() {
    // This body runs before dir_ is destroyed, so the mount is gone first. MNT_DETACH takes it off
    // the tree at once, even if something still uses it.
    if (mounted_) umount2(dir_.path().c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }
  const std::string& why() const { return why_; }
  const TempFolder& dir() const { return dir_; }
  bool RemountReadOnly() {
    // A remount changes the flags of the mount already there, so source and type are not needed.
    return mount(nullptr, dir_.path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }

 private:
  TempFolder dir_;
  bool mounted_ = false;
  std::string why_;
};

TEST(SaveFaults, FullFileSystemFailsTheSaveAndKeepsTheOldFile) {
  // The small size lets the filler use up the space quickly, yet leaves ample room for the old
  // file of a few kilobytes.
  ScratchMount scratch("size=256k,mode=0755");
  if (!scratch.mounted()) GTEST_SKIP() << scratch.why();
  const std::string file = scratch.dir() / "fendrel.ini";
  const std::string old_bytes = OldSettings();
  WriteBytes(file, old_bytes);
  // Fill every remaining byte.
  {
    std::FILE* filler = std::fopen((scratch.dir() / "filler").c_str(), "wb");
    ASSERT_NE(filler, nullptr);
    const std::string block(4096, 'x');
    // Only a short write ends this loop, so it relies on the size limit of the mount.
    while (std::fwrite(block.data(), 1, block.size(), filler) == block.size()) {
    }
    std::fclose(filler);
  }
  EXPECT_FALSE(LoadChangeSave(scratch.dir().path()));
  EXPECT_EQ(ReadBytes(file), old_bytes);
  EXPECT_EQ(CountTempFiles(scratch.dir().path()), 1) << "only the filler; no temporary file";

  // Room again: the same save goes through.
  std::filesystem::remove(scratch.dir() / "filler");
  // Succeeding now shows that the failed attempt left nothing behind that blocks a later save.
  EXPECT_TRUE(LoadChangeSave(scratch.dir().path()));
  EXPECT_NE(ReadBytes(file), old_bytes);
}

TEST(SaveFaults, ReadOnlyFileSystemFailsTheSaveAndKeepsTheOldFile) {
  ScratchMount scratch("size=1m,mode=0755");
  if (!scratch.mounted()) GTEST_SKIP() << scratch.why();
  const std::string file = scratch.dir() / "fendrel.ini";
  const std::string old_bytes = OldSettings();
  WriteBytes(file, old_bytes);
  // The old file has to be written before this point. If the remount failed, the save below could
  // succeed, so the test stops here.
  ASSERT_TRUE(scratch.RemountReadOnly());
  EXPECT_FALSE(LoadChangeSave(scratch.dir().path()));
  EXPECT_EQ(ReadBytes(file), old_bytes);
  EXPECT_EQ(CountTempFiles(scratch.dir().path()), 0);
}

}  // namespace
}  // namespace fendrel
