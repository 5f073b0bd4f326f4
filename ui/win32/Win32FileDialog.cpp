#include "ui/win32/Win32FileDialog.h"

#include <windows.h>
// After windows.h, which it needs.
#include <commdlg.h>

#include <algorithm>
#include <vector>

#include "platform/win32/SystemLibrary.h"
#include "platform/win32/WideText.h"

namespace fendrel::ui::win32 {

using platform::win32::Narrow;
using platform::win32::Widen;

namespace {

// The dialog's library, and the shell libraries it brings, are loaded when
// the dialog is first asked for: start-up then maps none of them, which
// spares it a third of its memory and time under Wine.
struct DialogLibrary {
  BOOL(WINAPI* open)(LPOPENFILENAMEW) = nullptr;
  DWORD(WINAPI* extended_error)() = nullptr;
};

const DialogLibrary& Library() {
  static const DialogLibrary library = [] {
    DialogLibrary found;
    found.open = platform::win32::SystemFunction<decltype(found.open)>(L"comdlg32.dll",
                                                                       "GetOpenFileNameW");
    found.extended_error = platform::win32::SystemFunction<decltype(found.extended_error)>(
        L"comdlg32.dll", "CommDlgExtendedError");
    return found;
  }();
  return library;
}

}  // namespace

std::wstring FilterPairs(const std::string& filter) {
  if (filter.empty()) return {};
  std::wstring wide = Widen(filter);
  if (wide.find(L'|') == std::wstring::npos) wide = wide + L'|' + wide;
  std::wstring pairs;
  for (wchar_t c : wide) pairs += c == L'|' ? L'\0' : c;
  pairs += L'\0';
  return pairs;
}

void Win32FileDialog::ShowOpen() {
  const DialogLibrary& library = Library();
  // Without the system's dialog nothing is chosen, as when the user cancels.
  if (library.open == nullptr || library.extended_error == nullptr) return;
  const std::wstring filter = FilterPairs(Filter);
  const std::wstring initial_dir = Widen(InitialDir);
  const std::wstring title = Widen(DialogTitle);
  std::vector<wchar_t> file(32768, L'\0');
  const std::wstring name = Widen(FileName);
  name.copy(file.data(), std::min(name.size(), file.size() - 1));

  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = GetActiveWindow();
  dialog.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrInitialDir = initial_dir.empty() ? nullptr : initial_dir.c_str();
  dialog.lpstrTitle = title.empty() ? nullptr : title.c_str();
  // The program's working folder stays where it was.
  dialog.Flags = static_cast<DWORD>(Flags) | OFN_EXPLORER | OFN_NOCHANGEDIR;
  BOOL chosen = library.open(&dialog);
  if (!chosen && library.extended_error() == FNERR_INVALIDFILENAME) {
    // A file name the dialog cannot show is left out rather than refused.
    file.assign(file.size(), L'\0');
    chosen = library.open(&dialog);
  }
  if (chosen) FileName = Narrow(file.data());
}

}  // namespace fendrel::ui::win32
