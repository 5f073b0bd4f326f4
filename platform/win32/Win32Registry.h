#pragma once

#include "platform/Registry.h"

namespace fendrel::platform::win32 {

// Values read with the ANSI registry functions, as the program always has,
// so a value's size counts the bytes of the system's ANSI code page.
class Win32Registry : public Registry {
 public:
  std::unique_ptr<RegistryKey> OpenKeyForRead(RegistryHive hive, const std::string& path) override;
  // From the ANSI code page.
  std::string StringValueText(const std::string& bytes) const override;
  // The system's own answer (AssocQueryStringW), which honours the default
  // program the user chose on Windows 8 and later.
  std::string OpenCommandOf(const std::string& scheme) override;
};

}  // namespace fendrel::platform::win32
