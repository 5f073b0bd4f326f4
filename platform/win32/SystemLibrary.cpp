#include "platform/win32/SystemLibrary.h"

#include <string>
#include <vector>

namespace fendrel::platform::win32 {

FARPROC SystemProcedure(const wchar_t* library, const char* name) {
  std::vector<wchar_t> folder(MAX_PATH + 1, L'\0');
  const UINT length = GetSystemDirectoryW(folder.data(), static_cast<UINT>(folder.size()));
  if (length == 0 || length >= folder.size()) return nullptr;
  const std::wstring path = std::wstring(folder.data(), length) + L"\\" + library;
  // Loaded once and kept: what it hands out may be used until the end.
  HMODULE module = GetModuleHandleW(path.c_str());
  if (module == nullptr) module = LoadLibraryW(path.c_str());
  return module != nullptr ? GetProcAddress(module, name) : nullptr;
}

}  // namespace fendrel::platform::win32
