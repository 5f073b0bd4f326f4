/*
 * Fills a Platform with the POSIX implementations of its services and hands the whole set to the
 * caller.
 */
#include "platform/Platform.h"
#include "platform/posix/PosixDdeClient.h"
#include "platform/posix/PosixProcessStarter.h"
#include "platform/posix/PosixRegistry.h"
#include "platform/posix/PosixWindowSystem.h"
#include "platform/posix/UrlOpenerAutomation.h"

namespace fendrel::platform {

Platform CreateNativePlatform() {
  Platform platform;
  platform.registry = std::make_unique<posix::PosixRegistry>();
  platform.dde = std::make_unique<posix::PosixDdeClient>();
  platform.processes = std::make_unique<posix::PosixProcessStarter>();
  platform.windows = std::make_unique<posix::PosixWindowSystem>();
  // The automation gets a process starter of its own, so it does not depend on the lifetime of
  // platform.processes.
  platform.automation =
      std::make_unique<posix::UrlOpenerAutomation>(std::make_shared<posix::PosixProcessStarter>());
  return platform;
}

}  // namespace fendrel::platform
