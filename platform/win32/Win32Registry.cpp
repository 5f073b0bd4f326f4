#include "platform/win32/Win32Registry.h"

#include <windows.h>
// shlwapi.h builds on the types of windows.h.
#include <shlwapi.h>

#include <cwchar>

#include "platform/win32/WideText.h"

namespace fendrel::platform::win32 {
namespace {

constexpr DWORD kFirstTry = 2 * MAX_PATH;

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
    case RegistryHive::ClassesRoot:
      return HKEY_CLASSES_ROOT;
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

std::string Win32Registry::OpenCommandOf(const std::string& scheme) {
  // ASSOCF_IS_PROTOCOL (Windows 8 and later): the name is a scheme, whose
  // handler the user picks in the system's settings. An older system may not
  // know the flag; there the scheme's own key, read without it, names the
  // handler.
  constexpr ASSOCF kIsProtocol = 0x00001000;
  const std::wstring name = Widen(scheme);
  for (const ASSOCF kind : {kIsProtocol, ASSOCF{0}}) {
    // Unknown names would otherwise get the "Open with" command.
    const ASSOCF flags = kind | ASSOCF_INIT_IGNOREUNKNOWN | ASSOCF_NOTRUNCATE;
    // Room for any usual command at the first try: each lookup reads the
    // associations again (0.6 ms under Wine). A longer one is told its length.
    std::wstring command(kFirstTry, L'\0');
    DWORD length = kFirstTry;
    HRESULT result =
        AssocQueryStringW(flags, ASSOCSTR_COMMAND, name.c_str(), L"open", command.data(), &length);
    if (result == E_POINTER && length > kFirstTry) {
      command.assign(length, L'\0');
      result = AssocQueryStringW(flags, ASSOCSTR_COMMAND, name.c_str(), L"open", command.data(),
                                 &length);
    }
    if (FAILED(result)) continue;
    command.resize(std::wcslen(command.c_str()));
    if (!command.empty()) return Narrow(command);
  }
  return "";
}

std::string Win32Registry::StringValueText(const std::string& bytes) const {
  return FromAnsiCodePage(bytes);
}

}  // namespace fendrel::platform::win32
