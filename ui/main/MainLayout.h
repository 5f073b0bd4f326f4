#pragma once

#include "ui/controls/Layout.h"

namespace fendrel {

// The main window as it was designed: the strip of lists, keyword box and
// picture buttons, its help bar and the hidden label of the DDE conversation.
const ui::WindowLayout& MainWindowLayout();

}  // namespace fendrel
