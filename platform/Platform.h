#pragma once

#include <memory>

#include "platform/Automation.h"
#include "platform/DdeClient.h"
#include "platform/ProcessStarter.h"
#include "platform/Registry.h"
#include "platform/WindowSystem.h"

namespace fendrel::platform {

// What the browser bridge needs of the operating system, one backend each.
struct Platform {
  std::unique_ptr<Registry> registry;
  std::unique_ptr<DdeClient> dde;
  std::unique_ptr<ProcessStarter> processes;
  std::unique_ptr<WindowSystem> windows;
  std::unique_ptr<AutomationFactory> automation;
};

// The backend of the system the program was built for.
Platform CreateNativePlatform();

}  // namespace fendrel::platform
