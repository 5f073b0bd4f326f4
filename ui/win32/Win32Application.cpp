#include "ui/common/Application.h"

#include <cstdlib>
#include <string_view>

#include "platform/StartTrace.h"
#include "ui/common/Program.h"
#include "ui/win32/Win32Toolkit.h"

namespace fendrel {

namespace {

// FENDREL_EXIT_AFTER_START=1 ends the program right after the main window's
// first paint, without the shutdown save: start-up benchmarks and start-up
// robustness tests need a run that ends by itself.
bool ExitAfterStartRequested() {
  const char* value = std::getenv("FENDREL_EXIT_AFTER_START");
  return value != nullptr && std::string_view(value) == "1";
}

}  // namespace

int RunFendrel(int, char**) {
  platform::TraceStep("program entered");
  int result = 0;
  {
    ui::win32::Win32Toolkit toolkit;
    platform::TraceStep("common controls ready");
    toolkit.EndProgramWithRun();
    if (ExitAfterStartRequested()) toolkit.EndAfterFirstPaint();
    result = RunProgram(toolkit);
  }
  platform::TraceStep("windows gone");
  return result;
}

}  // namespace fendrel
