#include "platform/win32/Win32ProcessStarter.h"

#include <windows.h>

#include "platform/win32/CommandLine.h"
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

}  // namespace fendrel::platform::win32
