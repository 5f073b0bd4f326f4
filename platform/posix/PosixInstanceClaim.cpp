/*
 * Lets one process hold a settings path through an exclusive flock while a background thread
 * answers later starts over a Unix socket. Lock path and socket name both come from the normalized
 * settings path, so different spellings of its folder meet at the same place. Claim takes the lock
 * first and only then listens; a start that is told Elsewhere can reach the holder with
 * CallForward.
 */
#include "platform/posix/PosixInstanceClaim.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace fendrel::platform {

namespace {

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Resetting to -1 makes a repeated call harmless, as when StartListening has closed the socket and
// the destructor comes to it again.
void CloseIfOpen(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// The address of an abstract socket: a zero byte, then the name.
socklen_t AbstractAddress(const std::string& name, sockaddr_un& address) {
  std::memset(&address, 0, sizeof(address));
  address.sun_family = AF_UNIX;
  // A name too long for sun_path is cut; both sides build the address here, so they cut it alike.
  const std::size_t length = std::min(name.size(), sizeof(address.sun_path) - 1);
  std::memcpy(address.sun_path + 1, name.data(), length);
  // The length ends with the name, because in an abstract address each byte counted belongs to the
  // name, trailing zeros included.
  return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
}

// Never below zero: poll takes a negative timeout as waiting without end.
int MillisecondsLeft(std::chrono::steady_clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - std::chrono::steady_clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace

// Only the folder is resolved, so the settings file need not exist yet. If realpath fails, a
// relative folder is joined to the current one: "conf/a.ini" in /home/u becomes
// "/home/u/conf/a.ini".
std::string NormalizedSettingsPath(const std::string& settings_path) {
  std::string folder = FolderOf(settings_path);
  char resolved[PATH_MAX];
  if (realpath(folder.c_str(), resolved) != nullptr) {
    folder = resolved;
  } else if (!folder.empty() && folder.front() != '/') {
    char here[PATH_MAX];
    if (getcwd(here, sizeof(here)) != nullptr) folder = std::string(here) + "/" + folder;
  }
  if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  // The root folder is dropped here to give "/a.ini" rather than "//a.ini".
  return (folder == "/" ? "" : folder) + "/" + NameOf(settings_path);
}

namespace posix {

PosixInstanceClaim::PosixInstanceClaim(const std::string& settings_path) {
  const std::string normalized = NormalizedSettingsPath(settings_path);
  lock_path_ = FolderOf(normalized) + "/" + kLockFileName;
  socket_name_ = InstanceName("fendrel-", normalized);
}

PosixInstanceClaim::~PosixInstanceClaim() {
  if (listener_.joinable()) {
    const char stop = 0;
    // This byte wakes the poll in Listen; the thread must have ended before the descriptors it
    // uses are closed.
    while (write(stop_write_, &stop, 1) < 0 && errno == EINTR) {
    }
    listener_.join();
  }
  CloseIfOpen(listen_fd_);
  CloseIfOpen(stop_read_);
  CloseIfOpen(stop_write_);
  CloseIfOpen(lock_fd_);  // the lock goes with its last descriptor
}

InstanceClaim::Outcome PosixInstanceClaim::Claim(std::function<void()> on_call) {
  // A repeated claim keeps the first on_call. Opening the file again would make a second lock that
  // conflicts with our own.
  if (lock_fd_ >= 0) return Outcome::Held;
  // A read-only folder may still hold a lock file made before.
  int fd = open(lock_path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
  // flock needs no write access, so a read-only descriptor will do.
  if (fd < 0) fd = open(lock_path_.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return Outcome::Unavailable;
  int locked;
  do {
    locked = flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    // errno is read before close, which may change it.
    const bool busy = errno == EWOULDBLOCK;
    close(fd);
    return busy ? Outcome::Elsewhere : Outcome::Unavailable;
  }
  lock_fd_ = fd;
  // Stored before the thread starts, so Listen can read it without a lock.
  on_call_ = std::move(on_call);
  StartListening();
  return Outcome::Held;
}

// Without a socket the copy runs all the same; later starts cannot call it.
void PosixInstanceClaim::StartListening() {
  listen_fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listen_fd_ < 0) return;
  sockaddr_un address;
  const socklen_t length = AbstractAddress(socket_name_, address);
  int stop[2];
  // The pipe is made last, so on failure only the socket is left to close.
  if (bind(listen_fd_, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
      listen(listen_fd_, 8) != 0 || pipe2(stop, O_CLOEXEC) != 0) {
    CloseIfOpen(listen_fd_);
    return;
  }
  stop_read_ = stop[0];
  stop_write_ = stop[1];
  listener_ = std::thread([this] { Listen(); });
}

// Each caller gets one byte back once the call has been handed on; callers
// of another user are not heard.
void PosixInstanceClaim::Listen() {
  for (;;) {
    pollfd watched[2] = {{stop_read_, POLLIN, 0}, {listen_fd_, POLLIN, 0}};
    if (poll(watched, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    // The stop pipe is looked at before the socket, so waiting callers do not hold up the end.
    if (watched[0].revents != 0) return;
    if ((watched[1].revents & POLLIN) == 0) continue;
    const int caller = accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (caller < 0) continue;
    ucred peer{};
    socklen_t peer_size = sizeof(peer);
    // An abstract socket has no file permissions, so the kernel's record of the peer's user
    // decides.
    const bool same_user =
        getsockopt(caller, SOL_SOCKET, SO_PEERCRED, &peer, &peer_size) == 0 &&
        peer.uid == getuid();
    if (same_user) {
      // Runs on the listener thread, and the caller waits for its byte meanwhile. It must not
      // destroy this object, whose destructor joins this very thread.
      if (on_call_) on_call_();
      const char heard = 1;
      (void)!send(caller, &heard, 1, MSG_NOSIGNAL);
    }
    close(caller);
  }
}

bool PosixInstanceClaim::CallForward() {
  // One deadline covers both connecting and the answer: after 500 ms of retries, 1500 ms are left
  // for the byte.
  const auto deadline = std::chrono::steady_clock::now() + kCallWait;
  sockaddr_un address;
  const socklen_t length = AbstractAddress(socket_name_, address);
  for (;;) {
    // Each try takes a new socket, since one whose connect failed can't be relied on for another.
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
      pollfd answer{fd, POLLIN, 0};
      char heard = 0;
      // A holder that closes without answering makes recv return 0, which counts as no answer.
      const bool ok = poll(&answer, 1, MillisecondsLeft(deadline)) == 1 &&
                      recv(fd, &heard, 1, 0) == 1 && heard == 1;
      close(fd);
      return ok;
    }
    close(fd);
    // Nobody listens yet: the holder may still be starting.
    if (MillisecondsLeft(deadline) == 0) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace posix

std::unique_ptr<InstanceClaim> CreateInstanceClaim(const std::string& settings_path) {
  return std::make_unique<posix::PosixInstanceClaim>(settings_path);
}

}  // namespace fendrel::platform
