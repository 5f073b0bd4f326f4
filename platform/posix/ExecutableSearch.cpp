/*
 * Turns a command into an absolute path by testing candidates on the file system, and wraps getenv
 * as a lookup that callers can replace.
 */
#include "platform/posix/ExecutableSearch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fendrel::platform::posix {

EnvironmentLookup ProcessEnvironment() {
  return [](const std::string& name) -> std::optional<std::string> {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  };
}

bool IsExecutableFile(const std::string& path) {
  struct stat info {};
  // stat follows links, so a link to a program passes; S_ISREG keeps out folders, whose execute
  // bit means something else.
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

namespace {
std::string Absolute(const std::string& path) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  // Normalizing works on the text alone: "/usr/bin/../bin/x" becomes "/usr/bin/x" and no link is
  // resolved. If the current folder can't be read, the path comes back as given.
  return error ? path : absolute.lexically_normal().string();
}
}  // namespace

std::optional<std::string> FindExecutable(const std::string& command,
                                          const std::string& search_path) {
  if (command.empty()) return std::nullopt;
  // Any slash bypasses the search path, so "bin/x" is taken from the current folder.
  if (command.find('/') != std::string::npos) {
    if (!IsExecutableFile(command)) return std::nullopt;
    return Absolute(command);
  }
  std::size_t start = 0;
  while (start <= search_path.size()) {
    std::size_t end = search_path.find(':', start);
    if (end == std::string::npos) end = search_path.size();
    const std::string folder = search_path.substr(start, end - start);
    // Empty and relative entries name the current folder; a browser is never taken from there.
    if (!folder.empty() && folder.front() == '/') {
      const std::string candidate = folder + "/" + command;
      if (IsExecutableFile(candidate)) return Absolute(candidate);
    }
    start = end + 1;
  }
  return std::nullopt;
}

}  // namespace fendrel::platform::posix
