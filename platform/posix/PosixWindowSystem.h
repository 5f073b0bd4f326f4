#pragma once

#include "platform/WindowSystem.h"

namespace fendrel::platform::posix {

// The browser windows the program looks for do not exist on this desktop.
class PosixWindowSystem : public WindowSystem {
 public:
  bool TopLevelWindowExists(const std::string&) override { return false; }
  bool ActivateWindowByTitle(const std::string&) override { return false; }
  void ProcessWaitingMessages() override {}
};

}  // namespace fendrel::platform::posix
