#pragma once

#include "ui/controls/Layout.h"

namespace fendrel {

// The engine editor as it was designed: the seven boxes of one entry in a
// panel, the logo preview, the help bar, OK and Cancel.
const ui::WindowLayout& EditWindowLayout();

}  // namespace fendrel
