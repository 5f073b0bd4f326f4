#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace fendrel::platform {

enum class RegistryHive { LocalMachine, ClassesRoot };

inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegExpandSz = 2;
inline constexpr long kRegSuccess = 0;
inline constexpr long kRegFileNotFound = 2;
inline constexpr long kRegMoreData = 234;

class RegistryKey {
 public:
  virtual ~RegistryKey() = default;
  // Copies the named value ("" = the default value) into buffer. size is the
  // buffer's size on entry and the value's size in bytes on return (a string
  // counts its terminator). Returns 0, kRegFileNotFound or kRegMoreData (the
  // buffer then untouched).
  virtual long QueryValue(const std::string& name, std::uint32_t& type, unsigned char* buffer,
                          std::uint32_t& size) = 0;
  virtual void Close() = 0;
};

class Registry {
 public:
  virtual ~Registry() = default;
  // Opens a key for reading values; nullptr when it cannot be opened.
  virtual std::unique_ptr<RegistryKey> OpenKeyForRead(RegistryHive hive,
                                                      const std::string& path) = 0;
  // The bytes of a string value as the program keeps text, in UTF-8.
  virtual std::string StringValueText(const std::string& bytes) const { return bytes; }
  // What the system runs to open an address of `scheme` ("http"): the program
  // registered for it, the user's default browser. Empty when none is. Read
  // here from the scheme's own key, <scheme>\shell\open\command under
  // HKEY_CLASSES_ROOT; a backend whose system keeps the user's choice
  // elsewhere asks the system instead.
  virtual std::string OpenCommandOf(const std::string& scheme);
};

}  // namespace fendrel::platform
