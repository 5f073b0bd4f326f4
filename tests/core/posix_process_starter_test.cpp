#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "TestFiles.h"
#include "platform/posix/PosixProcessStarter.h"
#include "posix_recorder.h"

namespace fendrel {
namespace {

namespace fs = std::filesystem;
using platform::posix::PosixProcessStarter;
using test::TempDir;

// A program that writes its arguments, one NUL after each, and how it was started.
class Recorder : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir / "with blank");
    test::WriteRecorderScript(recorder, record);
  }

  std::vector<std::string> Recorded() { return test::WaitForRecord(record); }

  TempDir dir;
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

  fs::remove(record);
  const std::vector<std::string> several = {"", " ", "-x", "two words", "\n"};
  ASSERT_TRUE(starter.StartProgram(recorder, several, reason)) << reason;
  EXPECT_EQ(Recorded(), several);
}

TEST_F(Recorder, ProgramRunsDetachedWithNullStreams) {
  std::string reason;
  ASSERT_TRUE(starter.StartProgram(recorder, {"x"}, reason)) << reason;
  Recorded();
  const std::string facts = test::ReadBytes(record + ".facts");
  EXPECT_NE(facts.find("stdin=/dev/null\nstdout=/dev/null\nstderr=/dev/null\n"), std::string::npos)
      << facts;
  EXPECT_EQ(facts.find("ppid=" + std::to_string(getpid()) + "\n"), std::string::npos) << facts;
  EXPECT_EQ(facts.find("sid=" + std::to_string(getsid(0)) + "\n"), std::string::npos) << facts;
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
  EXPECT_FALSE(starter.StartProgram(recorder, {std::string("http://a/\0b", 11)}, reason));
  EXPECT_NE(reason.find("NUL"), std::string::npos);
}

}  // namespace
}  // namespace fendrel
