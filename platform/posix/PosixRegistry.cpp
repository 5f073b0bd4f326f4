/*
 * Answers registry reads by locating programs on this system, with no stored registry behind it.
 * OpenKeyForRead searches anew at each call and puts the path found into a StringValueKey, from
 * which QueryValue then copies it out.
 */
#include "platform/posix/PosixRegistry.h"

#include <strings.h>

#include <cstring>

#include "platform/posix/BrowserLocator.h"

namespace fendrel::platform::posix {

namespace {
constexpr const char* kNavigatorKey =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\netscape.exe";
constexpr const char* kExplorerKey =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\iexplore.exe";

// Registry key names ignore letter case.
bool SameKey(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }
}  // namespace

PosixRegistry::PosixRegistry(EnvironmentLookup environment)
    : environment_(std::move(environment)) {}

std::unique_ptr<RegistryKey> PosixRegistry::OpenKeyForRead(RegistryHive hive,
                                                           const std::string& path) {
  if (hive != RegistryHive::LocalMachine) return nullptr;
  std::optional<std::string> program;
  if (SameKey(path, kNavigatorKey)) {
    program = LocateUserBrowser(environment_);
  } else if (SameKey(path, kExplorerKey)) {
    program = LocateUrlOpener(environment_);
  }
  // An unknown key and a program that is not installed look the same to the caller.
  if (!program) return nullptr;
  return std::make_unique<StringValueKey>(*program);
}

std::string PosixRegistry::OpenCommandOf(const std::string& scheme) {
  // Schemes other than these two have no command, even when the opener is installed.
  if (!SameKey(scheme, "http") && !SameKey(scheme, "https")) return "";
  return LocateUrlOpener(environment_).value_or("");
}

long StringValueKey::QueryValue(const std::string& name, std::uint32_t& type, unsigned char* buffer,
                                std::uint32_t& size) {
  if (!name.empty()) return kRegFileNotFound;
  const std::uint32_t needed = static_cast<std::uint32_t>(value_.size() + 1);  // with terminator
  type = kRegSz;
  // A null buffer asks for type and size only. "/usr/bin/xdg-open" has 17 characters and needs 18
  // bytes; with a size of 10 nothing is copied and size comes back as 18.
  if (buffer != nullptr) {
    if (size < needed) {
      size = needed;
      return kRegMoreData;
    }
    std::memcpy(buffer, value_.c_str(), needed);
  }
  size = needed;
  return kRegSuccess;
}

}  // namespace fendrel::platform::posix
