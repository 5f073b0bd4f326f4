/*
 * Runs PosixProcessStarter with real processes: the fixture writes a recorder script to a
 * temporary folder, a test starts it, waits for its record file and compares what the script saw
 * with what was passed. Other checks cover how the process is set up, whether it is collected
 * after it ends, and the reasons given when a start fails.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "TestFiles.h"
#include "platform/posix/PosixProcessStarter.h"
#include "posix_recorder.h"

namespace fendrel {
namespace {

namespace fs = std::filesystem;
using platform::posix::PosixProcessStarter;
using testing::TempFolder;

// A program that writes its arguments, one NUL after each, and how it was started.
class Recorder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The blank in the folder name shows that the program path is not split into words either.
    fs::create_directories(dir / "with blank");
    test::WriteRecorderScript(recorder, record);
  }

  std::vector<std::string> Recorded() { return test::WaitForRecord(record); }

  TempFolder dir;
  std::string record = dir / "record";
  std::string recorder = dir / "with blank/recorder";
  PosixProcessStarter starter;
};

TEST_F(Recorder, EachArgumentArrivesWholeByteForByte) {
  const std::string address =
      "http://127.0.0.1:8080/"
      "search?q=caf\xC3\xA9+na\xC3\xAFve+\xE6\x97\xA5\xE6\x9C\xAC&x=\"quoted\""
      " 'single' $HOME `id` $(id) ; | > < * ? ~ \\ %20 & more#fragment \xE2\x82\xAC";
  std::string reason;
  ASSERT_TRUE(starter.StartProgram(recorder, {address}, reason)) << reason;
  EXPECT_EQ(Recorded(), std::vector<std::string>{address});

  // The old record must go first, or the wait below would end at once with the arguments of the
  // first start.
  fs::remove(record);
  const std::vector<std::string> several = {"", " ", "-x", "two words", "\n"};
  ASSERT_TRUE(starter.StartProgram(recorder, several, reason)) << reason;
  EXPECT_EQ(Recorded(), several);
}

// Whether the process is gone, zombie included, within five seconds.
bool EndsAndIsCollected(const std::string& pid) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // A zombie keeps its /proc entry until its parent waits for it, so the entry vanishes only after
  // collection.
  while (fs::exists("/proc/" + pid)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

TEST_F(Recorder, ProgramRunsInASessionOfItsOwnWithNullStreamsAndNoDescriptorOfOurs) {
  // Ours, without close-on-exec, as a library may leave one.
  const std::string ours = dir / "ours";
  const int descriptor = open(ours.c_str(), O_CREAT | O_WRONLY, 0644);
  // A number below 3 would be one of the standard streams, and the check for a leaked descriptor
  // would prove nothing.
  ASSERT_GE(descriptor, 3);
  std::string reason;
  const bool started = starter.StartProgram(recorder, {"x"}, reason);
  close(descriptor);
  ASSERT_TRUE(started) << reason;
  // Called only to wait: the script moves the record into place as its last step, so the facts
  // file is complete by then.
  Recorded();

  const std::string facts = test::ReadBytes(record + ".facts");
  EXPECT_NE(facts.find("stdin=/dev/null\nstdout=/dev/null\nstderr=/dev/null\n"), std::string::npos)
      << facts;
  EXPECT_EQ(facts.find("sid=" + std::to_string(getsid(0)) + "\n"), std::string::npos) << facts;
  EXPECT_EQ(facts.find("fd=" + ours + "\n"), std::string::npos) << facts;
  // Shows that the descriptors were listed at all; an empty list would pass the check above as
  // well.
  EXPECT_NE(facts.find("fd=/dev/null\n"), std::string::npos) << facts;

  // For "pid=4711\nsid=..." this is 4, the newline is at 8, and the four characters between are
  // the number.
  const std::size_t at = facts.find("pid=") + 4;
  const std::string pid = facts.substr(at, facts.find('\n', at) - at);
  EXPECT_TRUE(EndsAndIsCollected(pid)) << "process " << pid << " was left behind";
  EXPECT_TRUE(test::NoChildLeft());
}

TEST_F(Recorder, ProgramThatCannotBeExecutedIsReported) {
  const std::string plain_file = dir / "plain";
  test::WriteBytes(plain_file, "#!/bin/sh\n");
  chmod(plain_file.c_str(), 0644);
  struct Case {
    std::string program;
    const char* reason;
  };
  const Case cases[] = {
      {dir / "missing", "No such file or directory"},
      {"--Not String-", "No such file or directory"},
      {plain_file, "Permission denied"},
      {dir.path(), "Permission denied"},
      {"", "No program"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    std::string reason;
    EXPECT_FALSE(starter.StartProgram(c.program, {"http://example.com/"}, reason));
    EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
  }
  EXPECT_TRUE(test::NoChildLeft());
}

TEST_F(Recorder, ArgumentHoldingNulIsRefusedRatherThanCut) {
  std::string reason;
  // The explicit length of 11 keeps the NUL and the "b" after it; without it the string would end
  // after nine characters.
  EXPECT_FALSE(starter.StartProgram(recorder, {std::string("http://a/\0b", 11)}, reason));
  EXPECT_NE(reason.find("NUL"), std::string::npos);
}

}  // namespace
}  // namespace fendrel
