#pragma once

#include <string>
#include <vector>

namespace fendrel::platform {

class ProcessStarter {
 public:
  virtual ~ProcessStarter() = default;
  // Starts the program detached, each argument passed whole, never through a
  // shell. Returns false with a reason when it cannot be started.
  virtual bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                            std::string& reason) = 0;
  // Hands a web address to the program the system opens such addresses with,
  // the user's default browser, which gets it on its command line. The system
  // builds that command line; the address is never given to a shell. Returns
  // false with a reason when nothing takes the address.
  virtual bool OpenInDefaultBrowser(const std::string& address, std::string& reason) = 0;
};

}  // namespace fendrel::platform
