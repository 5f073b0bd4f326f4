#pragma once

#include "platform/ProcessStarter.h"
#include "platform/posix/ExecutableSearch.h"

namespace fendrel::platform::posix {

// Starts a program in a session of its own, detached from our terminal and
// process group: it reads from and writes to /dev/null, inherits none of our
// descriptors and keeps running when we end. Failing to execute it is
// reported here. It is our child until it ends and is collected then.
class PosixProcessStarter : public ProcessStarter {
 public:
  explicit PosixProcessStarter(EnvironmentLookup environment = ProcessEnvironment());
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                    std::string& reason) override;
  // The desktop's URL opener, xdg-open, started with the address as its one
  // argument; it passes it to the browser the desktop has for web addresses.
  bool OpenInDefaultBrowser(const std::string& address, std::string& reason) override;

 private:
  EnvironmentLookup environment_;
};

}  // namespace fendrel::platform::posix
