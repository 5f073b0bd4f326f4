#include "platform/win32/Win32Registry.h"

#include <windows.h>

#include "platform/win32/WideText.h"

namespace fendrel::platform::win32 {
namespace {

class Win32RegistryKey : public RegistryKey {
 public:
  explicit Win32RegistryKey(HKEY key) : key_(key) {}
  ~Win32RegistryKey() override { Close(); }

  long QueryValue(const std::string& name, std::uint32_t& type, unsigned char* buffer,
                  std::uint32_t& size) override {
    if (key_ == nullptr) return ERROR_INVALID_HANDLE;
    DWORD value_type = 0;
    DWORD value_size = size;
    LONG status = RegQueryValueExA(key_, name.c_str(), nullptr, &value_type, buffer, &value_size);
    type = value_type;
    size = value_size;
    return status;
  }

  void Close() override {
    if (key_ != nullptr) {
      RegCloseKey(key_);
      key_ = nullptr;
    }
  }

 private:
  HKEY key_;
};

HKEY RootOf(RegistryHive hive) {
  switch (hive) {
    case RegistryHive::LocalMachine:
      return HKEY_LOCAL_MACHINE;
  }
  return HKEY_LOCAL_MACHINE;
}

}  // namespace

std::unique_ptr<RegistryKey> Win32Registry::OpenKeyForRead(RegistryHive hive,
                                                           const std::string& path) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(RootOf(hive), path.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
    return nullptr;
  }
  return std::make_unique<Win32RegistryKey>(key);
}

std::string Win32Registry::StringValueText(const std::string& bytes) const {
  return FromAnsiCodePage(bytes);
}

}  // namespace fendrel::platform::win32
