#pragma once

#include "platform/Registry.h"
#include "platform/posix/ExecutableSearch.h"

namespace fendrel::platform::posix {

// The two application-path keys of the browsers, answered from what this
// desktop has: netscape.exe is the user's browser, iexplore.exe the URL
// opener. A browser that is not there, and every other key, cannot be opened.
// Web addresses open with the URL opener, which hands them to the desktop's
// default browser.
class PosixRegistry : public Registry {
 public:
  explicit PosixRegistry(EnvironmentLookup environment = ProcessEnvironment());
  std::unique_ptr<RegistryKey> OpenKeyForRead(RegistryHive hive, const std::string& path) override;
  // The URL opener's path for http and https; empty without an opener.
  std::string OpenCommandOf(const std::string& scheme) override;

 private:
  EnvironmentLookup environment_;
};

// A key whose default value is one plain string.
class StringValueKey : public RegistryKey {
 public:
  explicit StringValueKey(std::string value) : value_(std::move(value)) {}
  long QueryValue(const std::string& name, std::uint32_t& type, unsigned char* buffer,
                  std::uint32_t& size) override;
  void Close() override {}

 private:
  std::string value_;
};

}  // namespace fendrel::platform::posix
