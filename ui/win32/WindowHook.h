#pragma once

#include <windows.h>
// After windows.h.
#include <commctrl.h>

namespace fendrel::ui::win32 {

// Subclassing as the common controls' SetWindowSubclass does it, with its
// procedures, but with each window's chain held by the program: the common
// controls look the chain up in a window property for every message, which
// under Wine is a round trip to the wineserver, and a list with two of them
// paid more for each line it was asked for than for the line itself.
// One thread's windows only, as the toolkit's are.
bool HookWindow(HWND window, SUBCLASSPROC procedure, UINT_PTR id, DWORD_PTR data);
void UnhookWindow(HWND window, SUBCLASSPROC procedure, UINT_PTR id);
// What GetWindowSubclass is: the data of the window's hook, if it has it.
bool HookData(HWND window, SUBCLASSPROC procedure, UINT_PTR id, DWORD_PTR& data);
// What DefSubclassProc is to SetWindowSubclass: the next procedure down the
// window's chain, and the window's own at its end.
LRESULT NextHook(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace fendrel::ui::win32
