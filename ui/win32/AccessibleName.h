#pragma once

#include <windows.h>

#include <string>

#include "ui/controls/Layout.h"

namespace fendrel::ui::win32 {

// Screen readers ask a control's window for its accessible object
// (WM_GETOBJECT); the system's standard one knows a control by its class
// and window text alone, so a picture button or a list would go unnamed.
// This answers with the standard object, its name, role and description
// for the control itself taken from the description: its accessible name,
// the role of its kind, its help text.
void ServeAccessibleName(HWND window, const ControlLayout& layout);

// A name that replaces the served one from now on; nothing for a window
// that serves none.
void ChangeAccessibleName(HWND window, const std::string& name);

}  // namespace fendrel::ui::win32
