#include "ui/setup/SetupWindow.h"

#include "app/ProgramRecord.h"
#include "ui/common/WindowSet.h"

namespace fendrel {

SetupWindow::SetupWindow(WindowSet& windows) : windows_(windows) { setObjectName("setup"); }
void SetupWindow::Open() {}
void SetupWindow::EnableAndFocus() {}
int SetupWindow::OntopState() const { return windows_.Record().AlwaysOnTop == 1 ? 1 : 0; }
std::string SetupWindow::StartupText() const {
  return windows_.Record().Catalogue.StartupEngine;
}

}  // namespace fendrel
