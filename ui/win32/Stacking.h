#pragma once

#include <windows.h>

namespace fendrel::ui::win32 {

// A control sent to the back of its siblings goes there when the program
// next turns to its messages, shows a window or a message box: under Wine
// each move costs a round over every sibling (more than a millisecond in the
// strip), and a choice of engine sends back three buttons that lie at the
// back in that order already.
void SendToBackSoon(HWND control);

// The controls sent back since, at the back in the order they were sent;
// nothing moves when they lie there so already.
void ApplyStacking();

}  // namespace fendrel::ui::win32
