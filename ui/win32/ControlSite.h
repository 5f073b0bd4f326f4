#pragma once

#include <windows.h>

#include <string>

#include "ui/controls/Layout.h"
#include "ui/win32/Dpi.h"

namespace fendrel::ui::win32 {

// Where and how a control is created: its parent window (the top-level window
// or a container), its place in pixels in the parent's client area, its
// number and font, and its description.
struct ControlSite {
  HWND parent = nullptr;
  RECT place{};
  int id = 0;
  HFONT font = nullptr;
  const ControlLayout* layout = nullptr;
  COLORREF surroundings = 0;  // the background the control stands on
  int dpi = kDesignDpi;       // the window's dots per inch
};

// The control's window with what every control has: a child of the site,
// clipped by its siblings, visible and enabled as described, in the site's font.
HWND CreateControlWindow(const ControlSite& site, const wchar_t* window_class, DWORD style,
                         DWORD ex_style, const std::string& text);

// Registers one of the program's own window classes, once.
void RegisterOwnClass(const wchar_t* name, WNDPROC procedure, HICON icon = nullptr);

// Runs `draw` on the window's part that needs painting.
template <typename Draw>
void PaintWindow(HWND window, Draw draw) {
  PAINTSTRUCT paint{};
  HDC dc = BeginPaint(window, &paint);
  draw(dc);
  EndPaint(window, &paint);
}

}  // namespace fendrel::ui::win32
