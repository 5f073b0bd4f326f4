#include "platform/posix/PosixProcessStarter.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace fendrel::platform::posix {

namespace {

// Stage of the start that failed, sent back with its errno.
enum Stage : int { kSetup = 1, kFork = 2, kExec = 3 };

struct Failure {
  int stage = 0;
  int error = 0;
};

// Only async-signal-safe calls from here on: the parent may have threads.
[[noreturn]] void Fail(int pipe, int stage) {
  Failure failure{stage, errno};
  [[maybe_unused]] ssize_t ignored = write(pipe, &failure, sizeof failure);
  _exit(127);
}

[[noreturn]] void RunDetached(const char* program, char* const* argv, int report) {
  if (setsid() < 0) Fail(report, kSetup);
  const pid_t grandchild = fork();
  if (grandchild < 0) Fail(report, kFork);
  if (grandchild > 0) _exit(0);  // the grandchild is adopted by init

  const int null = open("/dev/null", O_RDWR);
  if (null < 0) Fail(report, kSetup);
  if (dup2(null, 0) < 0 || dup2(null, 1) < 0 || dup2(null, 2) < 0) Fail(report, kSetup);
  if (null > 2) close(null);
#ifdef SYS_close_range
  // Descriptors this program opened without close-on-exec stay here.
  constexpr unsigned kCloseRangeCloexec = 1u << 2;
  syscall(SYS_close_range, 3u, ~0u, kCloseRangeCloexec);
#endif

  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  for (int signal_number : {SIGPIPE, SIGCHLD, SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    sigaction(signal_number, &default_action, nullptr);
  }

  execv(program, argv);
  Fail(report, kExec);
}

std::string Describe(const Failure& failure) {
  const std::string error = std::strerror(failure.error);
  switch (failure.stage) {
    case kExec:
      return error;
    case kFork:
      return "no new process could be made (" + error + ")";
    default:
      return "the new process could not be prepared (" + error + ")";
  }
}

}  // namespace

bool PosixProcessStarter::StartProgram(const std::string& program,
                                       const std::vector<std::string>& arguments,
                                       std::string& reason) {
  if (program.empty()) {
    reason = "No program is named.";
    return false;
  }
  if (program.find('\0') != std::string::npos) {
    reason = "The program's path holds a NUL character.";
    return false;
  }
  for (const std::string& argument : arguments) {
    if (argument.find('\0') != std::string::npos) {
      reason = "An argument holds a NUL character and cannot be passed whole.";
      return false;
    }
  }

  // Everything the child needs is made before the fork.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  int report[2];
  if (pipe2(report, O_CLOEXEC) < 0) {
    reason = std::string("no pipe for the start (") + std::strerror(errno) + ")";
    return false;
  }
  const pid_t child = fork();
  if (child < 0) {
    const int error = errno;
    close(report[0]);
    close(report[1]);
    reason = std::string("no new process could be made (") + std::strerror(error) + ")";
    return false;
  }
  if (child == 0) {
    close(report[0]);
    RunDetached(program.c_str(), argv.data(), report[1]);
  }

  close(report[1]);
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  // End of file without a word means the program was executed.
  Failure failure;
  ssize_t got;
  do {
    got = read(report[0], &failure, sizeof failure);
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  if (got == static_cast<ssize_t>(sizeof failure)) {
    reason = Describe(failure);
    return false;
  }
  return true;
}

}  // namespace fendrel::platform::posix
