#pragma once

#include "platform/ProcessStarter.h"

namespace fendrel::platform::posix {

// Starts a program in a session of its own, detached from this one: it is
// not our child (nothing to reap), reads from and writes to /dev/null and
// keeps running when we end. Failing to execute it is reported here.
class PosixProcessStarter : public ProcessStarter {
 public:
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                    std::string& reason) override;
};

}  // namespace fendrel::platform::posix
