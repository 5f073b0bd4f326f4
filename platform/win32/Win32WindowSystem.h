#pragma once

#include "platform/WindowSystem.h"

namespace fendrel::platform::win32 {

class Win32WindowSystem : public WindowSystem {
 public:
  bool TopLevelWindowExists(const std::string& window_class) override;
  // Looks at visible top-level windows only, comparing titles without regard
  // to letter case; an exact title wins over a title that only begins with it.
  bool ActivateWindowByTitle(const std::string& title) override;
  void ProcessWaitingMessages() override;
};

}  // namespace fendrel::platform::win32
