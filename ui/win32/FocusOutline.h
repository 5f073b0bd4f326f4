#pragma once

#include <windows.h>

namespace fendrel::ui::win32 {

// A line in `colour` one pixel inside the control's edge while it, or a
// window of it (a combo box's edit field), has the keyboard focus: the
// system's focus marks, a caret or a dotted frame, are lost on dark controls.
// Drawn over the control's own painting, frame included.
void AddFocusOutline(HWND control, COLORREF colour);

}  // namespace fendrel::ui::win32
