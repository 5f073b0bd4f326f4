#include "ui/common/Application.h"

#include <cstdlib>
#include <string_view>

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
  ui::win32::Win32Toolkit toolkit;
  if (ExitAfterStartRequested()) toolkit.EndAfterFirstPaint();
  return RunProgram(toolkit);
}

}  // namespace fendrel
