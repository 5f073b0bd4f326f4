// The Linux claim on a settings file, with real locks, sockets and
// processes: one holder per file, later starts call it, a killed holder
// blocks nothing, and programs it started hold nothing.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "TestFiles.h"
#include "platform/InstanceClaim.h"
#include "platform/posix/PosixInstanceClaim.h"

extern char** environ;

namespace fendrel::platform {
namespace {

using Outcome = InstanceClaim::Outcome;
using TempDir = testing::TempFolder;

// The holder program, talked to through its standard input and output.
class Holder {
 public:
  explicit Holder(const std::string& settings, const char* mode = nullptr) {
    int in[2], out[2];
    EXPECT_EQ(pipe2(in, O_CLOEXEC), 0);
    EXPECT_EQ(pipe2(out, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    std::string program = FENDREL_INSTANCE_HOLDER;
    std::vector<char*> argv{program.data(), const_cast<char*>(settings.c_str())};
    if (mode != nullptr) argv.push_back(const_cast<char*>(mode));
    argv.push_back(nullptr);
    EXPECT_EQ(posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    input_ = in[1];
    output_ = out[0];
  }
  ~Holder() {
    Kill();
    close(output_);
  }

  // The next line it prints; empty when none comes within 10 seconds.
  std::string Line() {
    for (;;) {
      const std::size_t end = buffer_.find('\n');
      if (end != std::string::npos) {
        std::string line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        return line;
      }
      pollfd ready{output_, POLLIN, 0};
      if (poll(&ready, 1, 10000) != 1) return "";
      char bytes[256];
      const ssize_t got = read(output_, bytes, sizeof(bytes));
      if (got <= 0) return "";
      buffer_.append(bytes, static_cast<std::size_t>(got));
    }
  }

  // Ends as the program ends: all the way through.
  void End() {
    if (input_ >= 0) close(input_);
    input_ = -1;
    Reap();
  }
  void Kill() {
    if (pid_ > 0) kill(pid_, SIGKILL);
    if (input_ >= 0) close(input_);
    input_ = -1;
    Reap();
  }

 private:
  void Reap() {
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }
  pid_t pid_ = 0;
  int input_ = -1;
  int output_ = -1;
  std::string buffer_;
};

TEST(InstanceClaimNames, SpellingsOfOneFileAreOneFile) {
  TempDir dir;
  std::filesystem::create_directories(dir / "app/sub");
  std::filesystem::create_directory_symlink(dir / "app", dir / "link");
  const std::string canonical = std::filesystem::canonical(dir.path()).string() + "/app/fendrel.ini";
  const std::string same[] = {
      dir / "app/fendrel.ini",     dir / "app/./fendrel.ini", dir / "app//fendrel.ini",
      dir / "app/sub/../fendrel.ini", dir / "link/fendrel.ini",
  };
  for (const std::string& spelling : same) {
    EXPECT_EQ(NormalizedSettingsPath(spelling), canonical) << spelling;
  }
  EXPECT_NE(NormalizedSettingsPath(dir / "app/sub/fendrel.ini"), canonical);
  // Relative to the working folder, as a start from a shell gives it.
  const auto here = std::filesystem::current_path();
  std::filesystem::current_path(dir / "app");
  EXPECT_EQ(NormalizedSettingsPath("fendrel.ini"), canonical);
  EXPECT_EQ(NormalizedSettingsPath("./fendrel.ini"), canonical);
  std::filesystem::current_path(here);

  // FNV-1a's own test values: a name must not change between builds.
  EXPECT_EQ(StableHash(""), 0xcbf29ce484222325ULL);
  EXPECT_EQ(StableHash("a"), 0xaf63dc4c8601ec8cULL);
  EXPECT_EQ(StableHash("foobar"), 0x85944171f73967e8ULL);
  EXPECT_EQ(InstanceName("fendrel-", "a"), "fendrel-af63dc4c8601ec8c");
}

TEST(PosixInstanceClaim, OneHolderPerFileAndItHearsLaterStarts) {
  TempDir one, two;
  posix::PosixInstanceClaim first(one / "fendrel.ini");
  std::atomic<int> calls{0};
  ASSERT_EQ(first.Claim([&calls] { ++calls; }), Outcome::Held);
  EXPECT_EQ(first.Claim({}), Outcome::Held) << "held already";
  EXPECT_TRUE(std::filesystem::exists(one / posix::PosixInstanceClaim::kLockFileName));

  // Another spelling of the same folder is the same file.
  posix::PosixInstanceClaim second(one.path() + "/./fendrel.ini");
  EXPECT_EQ(second.SocketName(), first.SocketName());
  EXPECT_EQ(second.Claim({}), Outcome::Elsewhere);
  EXPECT_TRUE(second.CallForward());
  EXPECT_TRUE(second.CallForward());
  EXPECT_EQ(calls.load(), 2);

  // Another folder runs side by side.
  posix::PosixInstanceClaim elsewhere(two / "fendrel.ini");
  EXPECT_NE(elsewhere.SocketName(), first.SocketName());
  EXPECT_EQ(elsewhere.Claim({}), Outcome::Held);
  EXPECT_EQ(calls.load(), 2);
}

TEST(PosixInstanceClaim, AFolderWithoutRoomForTheLockRunsAsWithout) {
  TempDir dir;
  posix::PosixInstanceClaim claim(dir / "missing/fendrel.ini");
  EXPECT_EQ(claim.Claim({}), Outcome::Unavailable);
  EXPECT_FALSE(claim.CallForward());
}

// A lock file left read-only (as in a folder the user cannot write to)
// still holds the file.
TEST(PosixInstanceClaim, AnExistingReadOnlyLockFileStillHolds) {
  TempDir dir;
  test::WriteBytes(dir / "fendrel.lock", "");
  std::filesystem::permissions(dir / "fendrel.lock", std::filesystem::perms::owner_read);
  posix::PosixInstanceClaim first(dir / "fendrel.ini");
  posix::PosixInstanceClaim second(dir / "fendrel.ini");
  ASSERT_EQ(first.Claim({}), Outcome::Held);
  EXPECT_EQ(second.Claim({}), Outcome::Elsewhere);
}

TEST(PosixInstanceClaim, AnotherProcessHoldsUntilItEndsOrIsKilled) {
  TempDir dir;
  const std::string settings = dir / "fendrel.ini";
  for (const bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "killed" : "ended");
    Holder holder(settings);
    ASSERT_EQ(holder.Line(), "held");
    posix::PosixInstanceClaim later(settings);
    EXPECT_EQ(later.Claim({}), Outcome::Elsewhere);
    EXPECT_TRUE(later.CallForward());
    EXPECT_EQ(holder.Line(), "called");
    if (killed) {
      holder.Kill();
    } else {
      holder.End();
    }
    EXPECT_EQ(later.Claim({}), Outcome::Held);
  }
}

TEST(PosixInstanceClaim, ProgramsTheHolderStartedHoldNothing) {
  TempDir dir;
  const std::string settings = dir / "fendrel.ini";
  Holder holder(settings, "spawn");
  const std::string child_line = holder.Line();
  ASSERT_EQ(child_line.rfind("child ", 0), 0u) << child_line;
  const pid_t child = std::stoi(child_line.substr(6));
  ASSERT_EQ(holder.Line(), "held");
  holder.Kill();
  ASSERT_EQ(kill(child, 0), 0) << "the started program is still running";
  posix::PosixInstanceClaim later(settings);
  EXPECT_EQ(later.Claim({}), Outcome::Held);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

// A holder that does not listen (still starting, or on its way out) is not
// told; the call gives up after its wait.
TEST(PosixInstanceClaim, AHolderThatDoesNotListenIsNotTold) {
  TempDir dir;
  posix::PosixInstanceClaim later(dir / "fendrel.ini");
  const int lock = open(later.LockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(lock, 0);
  ASSERT_EQ(flock(lock, LOCK_EX), 0);
  EXPECT_EQ(later.Claim({}), Outcome::Elsewhere);
  EXPECT_FALSE(later.CallForward());
  close(lock);
  EXPECT_EQ(later.Claim({}), Outcome::Held);
}

}  // namespace
}  // namespace fendrel::platform
