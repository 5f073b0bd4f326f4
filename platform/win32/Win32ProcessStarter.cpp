#include "platform/win32/Win32ProcessStarter.h"

#include <windows.h>
// These build on the types of windows.h.
#include <objbase.h>
#include <shellapi.h>

#include <mutex>

#include "platform/win32/CommandLine.h"
#include "platform/win32/SystemLibrary.h"
#include "platform/win32/WideText.h"

namespace fendrel::platform::win32 {

bool Win32ProcessStarter::StartProgram(const std::string& program,
                                       const std::vector<std::string>& arguments,
                                       std::string& reason) {
  std::wstring application = Widen(program);
  // CreateProcessW may write into the command line, so it gets its own copy.
  std::wstring command_line = Widen(BuildCommandLine(program, arguments));

  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process = {};
  // The application name is given too, so the path is never searched for or
  // split at a blank.
  if (!CreateProcessW(application.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &process)) {
    reason = SystemErrorText(GetLastError());
    return false;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

bool Win32ProcessStarter::OpenInDefaultBrowser(const std::string& address, std::string& reason) {
  // The registered handler may be a shell extension, which needs COM. Kept
  // for the whole process, as the automation objects keep it.
  // The shell and COM are looked up here, the first time they are needed.
  static const auto initialize =
      SystemFunction<HRESULT(WINAPI*)(LPVOID, DWORD)>(L"ole32.dll", "CoInitializeEx");
  static const auto execute =
      SystemFunction<BOOL(WINAPI*)(SHELLEXECUTEINFOW*)>(L"shell32.dll", "ShellExecuteExW");
  static std::once_flag com;
  std::call_once(com, [] {
    if (initialize != nullptr) initialize(nullptr, COINIT_APARTMENTTHREADED);
  });
  if (execute == nullptr) {
    reason = SystemErrorText(ERROR_MOD_NOT_FOUND);
    return false;
  }

  const std::wstring file = Widen(AddressForShell(address));
  SHELLEXECUTEINFOW info = {};
  info.cbSize = sizeof(info);
  // Done when the call returns, a handler's DDE conversation included; a
  // failure comes back here for the program's own box, not the system's.
  info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
  info.lpVerb = L"open";
  info.lpFile = file.c_str();
  info.nShow = SW_SHOWNORMAL;
  if (execute(&info)) return true;
  const DWORD error = GetLastError();
  // Not every failure sets an error: nothing took the address.
  reason = SystemErrorText(error != ERROR_SUCCESS ? error : ERROR_NO_ASSOCIATION);
  return false;
}

}  // namespace fendrel::platform::win32
