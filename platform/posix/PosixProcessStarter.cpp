#include "platform/posix/PosixProcessStarter.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

#include "platform/posix/BrowserLocator.h"

extern char** environ;

namespace fendrel::platform::posix {

namespace {

// posix_spawn makes the process without copying ours (a fork of this
// program's 30 MB took milliseconds), and reports a failed exec itself.
class SpawnSettings {
 public:
  SpawnSettings() {
    posix_spawnattr_init(&attributes_);
    posix_spawn_file_actions_init(&actions_);
    // A session of its own: no terminal of ours, no signal meant for our group.
    short flags = POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes_, &none);
    // Whatever this program ignores or handles, the browser starts with the defaults.
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attributes_, &all);
    posix_spawnattr_setflags(&attributes_, flags);
    posix_spawn_file_actions_addopen(&actions_, 0, "/dev/null", O_RDWR, 0);
    posix_spawn_file_actions_adddup2(&actions_, 0, 1);
    posix_spawn_file_actions_adddup2(&actions_, 0, 2);
    // Descriptors this program opened without close-on-exec stay here.
    posix_spawn_file_actions_addclosefrom_np(&actions_, 3);
  }
  SpawnSettings(const SpawnSettings&) = delete;
  SpawnSettings& operator=(const SpawnSettings&) = delete;
  ~SpawnSettings() {
    posix_spawn_file_actions_destroy(&actions_);
    posix_spawnattr_destroy(&attributes_);
  }
  const posix_spawnattr_t* attributes() const { return &attributes_; }
  const posix_spawn_file_actions_t* actions() const { return &actions_; }

 private:
  posix_spawnattr_t attributes_;
  posix_spawn_file_actions_t actions_;
};

// The program is our child until it ends; a thread of its own collects it
// then, so that it never lingers as a zombie.
void CollectWhenEnded(pid_t child) {
  try {
    std::thread([child] {
      while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  } catch (const std::system_error&) {
    // No thread to spare: whoever adopts it when we end collects it.
  }
}

}  // namespace

PosixProcessStarter::PosixProcessStarter(EnvironmentLookup environment)
    : environment_(std::move(environment)) {}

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

  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  static const SpawnSettings settings;
  pid_t child = 0;
  const int error = posix_spawn(&child, program.c_str(), settings.actions(), settings.attributes(),
                                argv.data(), environ);
  if (error != 0) {
    reason = std::strerror(error);
    return false;
  }
  CollectWhenEnded(child);
  return true;
}

bool PosixProcessStarter::OpenInDefaultBrowser(const std::string& address, std::string& reason) {
  const std::optional<std::string> opener = LocateUrlOpener(environment_);
  if (!opener) {
    reason = "xdg-open, which opens web addresses on this desktop, is not installed.";
    return false;
  }
  std::string why;
  if (StartProgram(*opener, {address}, why)) return true;
  reason = *opener + " could not be started: " + why;
  return false;
}

}  // namespace fendrel::platform::posix
