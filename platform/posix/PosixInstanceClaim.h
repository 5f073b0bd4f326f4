#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "platform/InstanceClaim.h"

namespace fendrel::platform::posix {

// Holds the settings file by an flock on "fendrel.lock" beside it, which the
// system drops with the process, and listens for later starts on a Unix
// socket in the abstract namespace named from the file's path (it vanishes
// with the process too: nothing is ever left to clean up). The lock file
// stays in the folder. Neither descriptor passes to started programs, so a
// browser started from the program holds nothing.
class PosixInstanceClaim : public InstanceClaim {
 public:
  static constexpr const char* kLockFileName = "fendrel.lock";
  // How long CallForward waits for a holder to listen and answer.
  static constexpr std::chrono::milliseconds kCallWait{2000};

  explicit PosixInstanceClaim(const std::string& settings_path);
  ~PosixInstanceClaim() override;
  PosixInstanceClaim(const PosixInstanceClaim&) = delete;
  PosixInstanceClaim& operator=(const PosixInstanceClaim&) = delete;

  Outcome Claim(std::function<void()> on_call) override;
  bool CallForward() override;

  const std::string& LockPath() const { return lock_path_; }
  // The socket's abstract name, without the leading zero byte.
  const std::string& SocketName() const { return socket_name_; }

 private:
  void StartListening();
  void Listen();

  std::string lock_path_;
  std::string socket_name_;
  int lock_fd_ = -1;
  int listen_fd_ = -1;
  int stop_read_ = -1;
  int stop_write_ = -1;
  std::function<void()> on_call_;
  std::thread listener_;
};

}  // namespace fendrel::platform::posix
