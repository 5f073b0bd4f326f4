#pragma once

#include "platform/ProcessStarter.h"

namespace fendrel::platform::posix {

// Starts a program in a session of its own, detached from our terminal and
// process group: it reads from and writes to /dev/null, inherits none of our
// descriptors and keeps running when we end. Failing to execute it is
// reported here. It is our child until it ends and is collected then.
class PosixProcessStarter : public ProcessStarter {
 public:
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                    std::string& reason) override;
};

}  // namespace fendrel::platform::posix
