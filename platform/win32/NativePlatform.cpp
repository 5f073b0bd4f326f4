/*
 * Builds the Windows set of services: registry, DDE client, process starter, window system and
 * automation factory are created anew on each call and handed over in the returned Platform, so
 * two calls share none of these objects.
 */
#include "platform/Platform.h"
#include "platform/win32/Win32Automation.h"
#include "platform/win32/Win32DdeClient.h"
#include "platform/win32/Win32ProcessStarter.h"
#include "platform/win32/Win32Registry.h"
#include "platform/win32/Win32WindowSystem.h"

namespace fendrel::platform {

Platform CreateNativePlatform() {
  Platform platform;
  platform.registry = std::make_unique<win32::Win32Registry>();
  platform.dde = std::make_unique<win32::Win32DdeClient>();
  platform.processes = std::make_unique<win32::Win32ProcessStarter>();
  platform.windows = std::make_unique<win32::Win32WindowSystem>();
  platform.automation = std::make_unique<win32::Win32AutomationFactory>();
  return platform;
}

}  // namespace fendrel::platform
