#pragma once

#include "platform/Registry.h"

namespace fendrel::platform::win32 {

// Values read with the ANSI registry functions, as the program always has.
class Win32Registry : public Registry {
 public:
  std::unique_ptr<RegistryKey> OpenKeyForRead(RegistryHive hive, const std::string& path) override;
};

}  // namespace fendrel::platform::win32
