#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>

#include "ProgramRun.h"
#include "store/Settings.h"

namespace fendrel {
namespace {

using test::Fixture;
using test::ReadBytes;
using test::TempDir;
using test::ProgramRun;
using test::WriteBytes;

// Runs `body` in a child process (so limits and identities stay there) and
// returns its exit code.
template <typename Body>
int InChild(Body body) {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(body());
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

TEST(SaveFailures, FailedSavesLeaveTheOldFileByteForByteAndSayWhy) {
  const std::string original = Fixture("windows-original.ini");

  {  // read-only file
    TempDir dir;
    WriteBytes(dir / "fendrel.ini", original);
    ::chmod((dir / "fendrel.ini").c_str(), 0444);
    ProgramRun run(dir);
    run.Load();
    run.record.HelpBarsOn = 0;
    const SaveOutcome outcome = run.Save();
    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(outcome.reason.find("read-only"), std::string::npos);
    EXPECT_EQ(ReadBytes(dir / "fendrel.ini"), original);
  }
  {  // read-only folder, as a user without rights to it
    TempDir dir;
    WriteBytes(dir / "fendrel.ini", original);
    ::chmod(dir.path().c_str(), 0555);
    const int code = InChild([&] {
      if (::geteuid() == 0 && ::setuid(65534) != 0) return 2;
      ProgramRun run(dir);
      run.Load();
      run.record.HelpBarsOn = 0;
      const SaveOutcome outcome = run.Save();
      return !outcome.ok && !outcome.reason.empty() ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(ReadBytes(dir / "fendrel.ini"), original);
    EXPECT_EQ(std::filesystem::directory_iterator(dir.path())->path().filename(), "fendrel.ini");
  }
  {  // no room: the write stops part-way
    TempDir dir;
    WriteBytes(dir / "fendrel.ini", original);
    const int code = InChild([&] {
      ::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{512, 512};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      ProgramRun run(dir);
      run.Load();
      run.record.HelpBarsOn = 0;
      return run.Save().ok ? 1 : 0;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(ReadBytes(dir / "fendrel.ini"), original);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      ++files;
    }
    EXPECT_EQ(files, 1) << "the temporary file is cleaned up";
  }
  {  // a file that could not be read at start-up is never overwritten
    TempDir dir;
    std::filesystem::create_directory(dir / "fendrel.ini");
    ProgramRun run(dir);
    run.Load();
    EXPECT_GE(run.record.Catalogue.EngineCount, 15);
    const SaveOutcome outcome = run.Save();
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "fendrel.ini"));
  }
}

TEST(SaveFailures, LeftoversOfKilledSavesAreClearedAtTheNextSave) {
  TempDir dir;
  WriteBytes(dir / "fendrel.ini", Fixture("windows-original.ini"));
  for (const char* name : {"fendrel.ini.Ab12Cd", "fendrel.ini.Zz99Yy", "fendrel.ini.bak"}) {
    WriteBytes(dir / name, "partial");
  }
  const timespec old_times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 3600, 0}};
  ::utimensat(AT_FDCWD, (dir / "fendrel.ini.Ab12Cd").c_str(), old_times, 0);
  ::utimensat(AT_FDCWD, (dir / "fendrel.ini.bak").c_str(), old_times, 0);

  ProgramRun run(dir);
  run.Load();
  ASSERT_TRUE(run.Save().ok);
  EXPECT_FALSE(std::filesystem::exists(dir / "fendrel.ini.Ab12Cd"));
  EXPECT_TRUE(std::filesystem::exists(dir / "fendrel.ini.Zz99Yy")) << "may be another copy's";
  EXPECT_TRUE(std::filesystem::exists(dir / "fendrel.ini.bak")) << "not ours";
}

}  // namespace
}  // namespace fendrel
