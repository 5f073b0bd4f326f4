#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>

#include "ProgramRun.h"
#include "platform/FileSystem.h"
#include "store/IniDocument.h"
#include "app/Settings.h"
#include "store/ShippedSettings.h"

namespace fendrel {
namespace {

using test::Fixture;
using test::ProgramRun;
using test::ReadBytes;
using testing::TempFolder;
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
    TempFolder dir;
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
    TempFolder dir;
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
    TempFolder dir;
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
    TempFolder dir;
    std::filesystem::create_directory(dir / "fendrel.ini");
    ProgramRun run(dir);
    run.Load();
    EXPECT_GE(run.record.Catalogue.EngineCount, 15);
    const SaveOutcome outcome = run.Save();
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "fendrel.ini"));
  }
}

void SetAge(const std::string& path, time_t seconds) {
  const timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - seconds, 0}};
  ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

// Only a save's own temporary files are cleared, and only once they are a
// minute old; every file a person might have made stays, however old.
TEST(SaveFailures, OnlyOldTemporariesOfTheSavesOwnFormAreCleared) {
  struct Case {
    const char* name;
    time_t age;
    bool cleared;
  };
  const Case cases[] = {
      {".fendrel.ini.Ab12Cd.tmp", 3600, true},      {".fendrel.ini.zz99YY.tmp", 61 + 5, true},
      {".fendrel.ini.Zz99Yy.tmp", 0, false},  // may be another copy's, saving now
      {"fendrel.ini.backup", 3600, false},          {"fendrel.ini.2024v1", 3600, false},
      {"fendrel.ini.Ab12Cd", 3600, false},          {"fendrel.ini.bak", 3600, false},
      {".fendrel.ini.Ab12Cd", 3600, false},         {".fendrel.ini.Ab12C.tmp", 3600, false},
      {".fendrel.ini.Ab12Cde.tmp", 3600, false},    {".fendrel.ini.Ab-2Cd.tmp", 3600, false},
      {".fendrel.ini.Ab12Cd.tmp.old", 3600, false}, {".fendrel.ini.Ab12Cd.TMP", 3600, false},
      {"fendrel.ini.Ab12Cd.tmp", 3600, false},      {".other.ini.Ab12Cd.tmp", 3600, false},
  };
  TempFolder dir;
  WriteBytes(dir / "fendrel.ini", Fixture("windows-original.ini"));
  for (const Case& c : cases) {
    WriteBytes(dir / c.name, "mine");
    SetAge(dir / c.name, c.age);
  }
  // A folder or a link of the form is not a file a save left.
  std::filesystem::create_directory(dir / ".fendrel.ini.Dir123.tmp");
  SetAge(dir / ".fendrel.ini.Dir123.tmp", 3600);
  ::symlink("fendrel.ini.backup", (dir / ".fendrel.ini.Lnk123.tmp").c_str());
  SetAge(dir / ".fendrel.ini.Lnk123.tmp", 3600);

  ProgramRun run(dir);
  run.Load();
  ASSERT_TRUE(run.Save().ok);
  for (const Case& c : cases) {
    EXPECT_EQ(std::filesystem::exists(dir / c.name), !c.cleared) << c.name;
    if (!c.cleared) {
      EXPECT_EQ(ReadBytes(dir / c.name), "mine") << c.name;
    }
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir / ".fendrel.ini.Dir123.tmp"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / ".fendrel.ini.Lnk123.tmp"));
}

// A fendrel.ini that is a symbolic link: the save goes through it to the file
// it names, replaced in its own folder, and the link stays as it was.
TEST(Settings, ASymbolicLinkIsSavedThroughAndStaysALink) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> links;  // link (in app/) -> its text
    std::string target;                                      // the file behind them
    bool target_exists = true;
  };
  const Case cases[] = {
      {"absolute", {{"fendrel.ini", "@/real/settings.ini"}}, "real/settings.ini"},
      {"relative", {{"fendrel.ini", "../real/settings.ini"}}, "real/settings.ini"},
      {"same folder", {{"fendrel.ini", "settings.ini"}}, "app/settings.ini"},
      {"chain",
       {{"fendrel.ini", "hop"}, {"hop", "../real/hop2"}, {"../real/hop2", "settings.ini"}},
       "real/settings.ini"},
      {"dangling", {{"fendrel.ini", "../real/settings.ini"}}, "real/settings.ini", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder root;
    std::filesystem::create_directory(root / "app");
    std::filesystem::create_directory(root / "real");
    const std::string target = root / c.target;
    if (c.target_exists) {
      WriteBytes(target, Fixture("windows-original.ini"));
      ::chmod(target.c_str(), 0640);
    }
    for (const auto& [link, text] : c.links) {
      const std::string resolved = text[0] == '@' ? root.path() + text.substr(1) : text;
      ASSERT_EQ(::symlink(resolved.c_str(), (root / ("app/" + link)).c_str()), 0);
    }
    ProgramRecord record;
    record.ProgramDir = root / "app";
    LoadSettings(record);
    // Behind a dangling link the file is missing: the shipped settings stand in.
    EXPECT_EQ(std::to_string(record.Catalogue.EngineCount),
              c.target_exists ? "4" : ShippedSettings().Get("engines", "total"));
    record.BrowserChoice = "IE";
    RecordSetupControls setup(record);
    testing::ScriptedPrompt prompt;
    const SaveOutcome outcome = SaveSettings(record, setup, {0, 0}, prompt);
    ASSERT_TRUE(outcome.ok) << outcome.reason;

    for (const auto& [link, text] : c.links) {
      const std::string path = root / ("app/" + link);
      EXPECT_TRUE(std::filesystem::is_symlink(path)) << link;
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(target)));
    EXPECT_EQ(IniDocument::Parse(ReadBytes(target)).Get("general", "browser"), "IE");
    if (c.target_exists) {
      struct stat info {};
      ::stat(target.c_str(), &info);
      EXPECT_EQ(info.st_mode & 07777, 0640u);
    }
    // No temporary file is left in either folder.
    for (const char* folder : {"app", "real"}) {
      for (const auto& entry : std::filesystem::directory_iterator(root / folder)) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
      }
    }
  }
}

TEST(Settings, ALinkThatLoopsIsRefusedWithAReason) {
  TempFolder dir;
  ::symlink("other", (dir / "fendrel.ini").c_str());
  ::symlink("fendrel.ini", (dir / "other").c_str());
  ProgramRun run(dir);
  run.Load();
  const SaveOutcome outcome = run.Save();
  EXPECT_FALSE(outcome.ok);
  EXPECT_FALSE(outcome.reason.empty());
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "fendrel.ini"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "other"));
}

// Every reason the file functions give the user reads as a sentence: a
// capital letter first, a full stop last, nothing nested in brackets.
TEST(SaveFailures, EveryReasonIsASentence) {
  const auto expect_sentence = [](const std::string& text) {
    ASSERT_FALSE(text.empty());
    EXPECT_TRUE(text.front() >= 'A' && text.front() <= 'Z') << text;
    EXPECT_EQ(text.back(), '.') << text;
    EXPECT_EQ(text.find("))"), std::string::npos) << text;
  };
  TempFolder dir;
  std::filesystem::create_directory(dir / "folder.ini");
  const platform::ReadResult folder = platform::ReadWholeFile(dir / "folder.ini");
  EXPECT_EQ(folder.status, platform::ReadResult::Status::Failed);
  EXPECT_EQ(folder.reason, "Is a directory.");

  ::symlink("loop.ini", (dir / "loop.ini").c_str());
  const platform::ReadResult loop = platform::ReadWholeFile(dir / "loop.ini");
  EXPECT_EQ(loop.status, platform::ReadResult::Status::Failed);
  EXPECT_EQ(loop.reason, "Too many levels of symbolic links.");

  const platform::WriteResult no_folder =
      platform::ReplaceFileAtomically(dir / "gone/fendrel.ini", "x");
  EXPECT_FALSE(no_folder.ok);
  EXPECT_EQ(no_folder.reason, "No such file or directory.");

  WriteBytes(dir / "read-only.ini", "x");
  ::chmod((dir / "read-only.ini").c_str(), 0444);
  const platform::WriteResult read_only =
      platform::ReplaceFileAtomically(dir / "read-only.ini", "y");
  EXPECT_FALSE(read_only.ok);
  EXPECT_EQ(read_only.reason, "The file is read-only.");

  const platform::WriteResult looping = platform::ReplaceFileAtomically(dir / "loop.ini", "y");
  EXPECT_FALSE(looping.ok);
  expect_sentence(looping.reason);

  for (const std::string& reason : {folder.reason, loop.reason, no_folder.reason}) {
    expect_sentence(reason);
  }
}

// A file that could not be read at start: the store says so and why, and its
// save says the same in sentences.
TEST(SaveFailures, AFileUnreadableAtStartIsReportedWithItsReason) {
  TempFolder dir;
  std::filesystem::create_directory(dir / "fendrel.ini");
  ProgramRun run(dir);
  run.Load();
  EXPECT_TRUE(run.record.Profile.ReadFailed());
  EXPECT_FALSE(run.record.Profile.StartedFromShipped());
  EXPECT_EQ(run.record.Profile.ReadFailure(), "Is a directory.");
  const SaveOutcome outcome = run.Save();
  EXPECT_FALSE(outcome.ok);
  EXPECT_FALSE(outcome.retry_can_help);
  EXPECT_EQ(outcome.reason,
            "The file could not be read when Fendrel started. Is a directory. Not knowing what "
            "it holds, this run leaves it as it is.");

  // A file its user may not read, as the user the program runs as.
  TempFolder locked;
  WriteBytes(locked / "fendrel.ini", Fixture("windows-original.ini"));
  ::chmod((locked / "fendrel.ini").c_str(), 0200);
  const int code = InChild([&] {
    if (::geteuid() == 0 && ::setuid(65534) != 0) return 2;
    ProgramRun run(locked);
    run.Load();
    if (!run.record.Profile.ReadFailed()) return 3;
    if (run.record.Profile.ReadFailure() != "Permission denied.") return 4;
    return run.Save().retry_can_help ? 5 : 0;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(ReadBytes(locked / "fendrel.ini"), Fixture("windows-original.ini"));

  TempFolder readable;
  WriteBytes(readable / "fendrel.ini", Fixture("windows-original.ini"));
  ProgramRun fine(readable);
  fine.Load();
  EXPECT_FALSE(fine.record.Profile.ReadFailed());
  EXPECT_EQ(fine.record.Profile.ReadFailure(), "");
  TempFolder missing;
  ProgramRun shipped(missing);
  shipped.Load();
  EXPECT_FALSE(shipped.record.Profile.ReadFailed());
}

}  // namespace
}  // namespace fendrel
