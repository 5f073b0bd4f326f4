/*
 * Keeps a focus line drawn over a control by hooking its window procedure. The colour travels as
 * the hook's reference data, so nothing else has to be stored or freed. Painting messages run
 * through the control first and then get the line on top; focus messages only invalidate the
 * window, and the paint that follows draws the line or leaves it out.
 */
#include "ui/win32/FocusOutline.h"

#include "ui/win32/WindowHook.h"

namespace fendrel::ui::win32 {

namespace {

constexpr UINT_PTR kOutlineSubclass = 0x4F4C;

bool HoldsFocus(HWND control) {
  HWND focus = GetFocus();
  return focus != nullptr && (focus == control || IsChild(control, focus));
}

void Draw(HWND control, COLORREF colour) {
  if (!HoldsFocus(control) || !IsWindowVisible(control)) return;
  RECT outer{};
  GetWindowRect(control, &outer);
  // Window DC coordinates start at the window's corner, so only the size matters. FrameRect leaves
  // out the right and bottom edges: a 100 by 24 window gives {1, 1, 99, 23}, with lines at column
  // 98 and row 22.
  RECT line{1, 1, outer.right - outer.left - 1, outer.bottom - outer.top - 1};
  HDC dc = GetWindowDC(control);
  HBRUSH brush = CreateSolidBrush(colour);
  FrameRect(dc, &line, brush);
  DeleteObject(brush);
  ReleaseDC(control, dc);
}

// Frame included: the line may lie on a border the system draws outside
// the client area.
void Redraw(HWND control) {
  RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE);
}

LRESULT CALLBACK OutlineProc(HWND control, UINT message, WPARAM wparam, LPARAM lparam,
                             UINT_PTR /*id*/, DWORD_PTR colour) {
  switch (message) {
    case WM_PAINT:
    case WM_NCPAINT: {
      const LRESULT result = NextHook(control, message, wparam, lparam);
      Draw(control, static_cast<COLORREF>(colour));
      return result;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
      const LRESULT result = NextHook(control, message, wparam, lparam);
      Redraw(control);
      return result;
    }
    case WM_COMMAND: {
      // A combo box's edit field tells its box of its focus.
      const LRESULT result = NextHook(control, message, wparam, lparam);
      if (HIWORD(wparam) == EN_SETFOCUS || HIWORD(wparam) == EN_KILLFOCUS) Redraw(control);
      return result;
    }
    case WM_NCDESTROY:
      // The break still passes this last message on through NextHook.
      UnhookWindow(control, &OutlineProc, kOutlineSubclass);
      break;
    default:
      break;
  }
  return NextHook(control, message, wparam, lparam);
}

}  // namespace

void AddFocusOutline(HWND control, COLORREF colour) {
  HookWindow(control, &OutlineProc, kOutlineSubclass, static_cast<DWORD_PTR>(colour));
}

}  // namespace fendrel::ui::win32
