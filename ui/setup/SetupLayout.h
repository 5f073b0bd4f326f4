#pragma once

#include "ui/controls/Layout.h"

namespace fendrel {

// The setup window as it was designed: the tabs "Engines", "General" and
// "About", the help bar and Done.
const ui::WindowLayout& SetupWindowLayout();

}  // namespace fendrel
