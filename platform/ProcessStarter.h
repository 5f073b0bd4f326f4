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
};

}  // namespace fendrel::platform
