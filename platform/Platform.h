#pragma once

#include <memory>

#include "platform/Automation.h"
#include "platform/DdeClient.h"
#include "platform/ProcessStarter.h"
#include "platform/Registry.h"
#include "platform/WindowSystem.h"

namespace fendrel::platform {

// What the browser bridge needs of the operating system, one backend each.
// The bridge is written once, in the Windows program's terms; the Linux
// backend answers those terms from what a Linux desktop has (see each
// interface).
struct Platform {
  // Where the two browsers are installed and what opens web addresses.
  std::unique_ptr<Registry> registry;
  // Navigator's open-URL request; no server ever answers on Linux.
  std::unique_ptr<DdeClient> dde;
  // Starting a browser program, or the default browser with an address.
  std::unique_ptr<ProcessStarter> processes;
  // Finding and bringing forward an Explorer window; none on Linux.
  std::unique_ptr<WindowSystem> windows;
  // Explorer's automation object; the URL opener on Linux.
  std::unique_ptr<AutomationFactory> automation;
};

// The backend of the system the program was built for; CMake picks the
// folder, posix/ or win32/. Never fails: what is missing on the machine
// shows in the answers.
Platform CreateNativePlatform();

}  // namespace fendrel::platform
