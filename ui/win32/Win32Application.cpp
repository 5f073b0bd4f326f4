#include "ui/common/Application.h"

#include <memory>

#include "ui/common/Program.h"
#include "ui/win32/Win32Toolkit.h"

namespace fendrel {

int RunFendrel(int, char**) {
  const std::unique_ptr<ui::Toolkit> toolkit = ui::win32::CreateWin32Toolkit();
  return RunProgram(*toolkit);
}

}  // namespace fendrel
