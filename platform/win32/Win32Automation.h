#pragma once

#include "platform/Automation.h"

namespace fendrel::platform::win32 {

// Objects created by programmatic identifier and driven through IDispatch by
// member name. COM is set up once for the process, on the first creation.
class Win32AutomationFactory : public AutomationFactory {
 public:
  std::unique_ptr<AutomationObject> Create(const std::string& prog_id,
                                           std::string& reason) override;
};

}  // namespace fendrel::platform::win32
