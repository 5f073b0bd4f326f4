#include "ui/edit/EditWindow.h"

namespace fendrel {

EditWindow::EditWindow(WindowSet& windows) : windows_(windows) { setObjectName("edit"); }
void EditWindow::Open() {}

}  // namespace fendrel
