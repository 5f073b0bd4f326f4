#pragma once

#include "platform/ProcessStarter.h"

namespace fendrel::platform::win32 {

// CreateProcessW in a normal window that takes the focus; the process is not
// waited for.
class Win32ProcessStarter : public ProcessStarter {
 public:
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                    std::string& reason) override;
  // ShellExecuteExW with the "open" verb on the address itself: the system
  // starts the program registered for its scheme with the command line
  // registered there.
  bool OpenInDefaultBrowser(const std::string& address, std::string& reason) override;
};

}  // namespace fendrel::platform::win32
