#pragma once

#include <string>

namespace fendrel::platform {

// Top-level windows of any program on the desktop.
class WindowSystem {
 public:
  virtual ~WindowSystem() = default;
  virtual bool TopLevelWindowExists(const std::string& window_class) = 0;
  // Brings forward the window titled `title`, else one whose title begins with it.
  virtual bool ActivateWindowByTitle(const std::string& title) = 0;
  virtual void ProcessWaitingMessages() = 0;
};

}  // namespace fendrel::platform
