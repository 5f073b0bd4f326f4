#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/controls/Controls.h"
#include "ui/win32/Stacking.h"

namespace fendrel::ui::win32 {

// How a control is painted: its own colours, or its container's background.
struct ControlColours {
  std::optional<COLORREF> text;
  std::optional<COLORREF> background;  // the control's own, from its description
  COLORREF surroundings = 0;           // the background it stands on
  HBRUSH background_brush = nullptr;   // owned by the window
  HBRUSH surroundings_brush = nullptr;
};

// The built window's side of a control: its window, the other windows that
// belong to it, and the notifications its parent receives for it.
class ChildControl {
 public:
  virtual ~ChildControl() = default;
  virtual HWND Handle() const = 0;
  virtual Control& Interface() = 0;
  // A combo box's edit field and drop-down list, which send messages of their own.
  virtual std::vector<HWND> Parts() const { return {}; }
  virtual void Command(int /*code*/) {}
  virtual bool Notify(NMHDR& /*header*/, LRESULT& /*result*/) { return false; }
  virtual bool DrawItem(const DRAWITEMSTRUCT& /*item*/) { return false; }
  // The window is drawn at other dots per inch now (moved to another
  // monitor): the control takes its place and font there.
  virtual void Rescale(const RECT& place, HFONT font, int /*dpi*/) {
    SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SetWindowPos(Handle(), nullptr, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }

  ControlColours colours;
};

// The Control part of every interface, on the control's own window.
template <typename Interface_>
class WindowControl : public Interface_, public ChildControl {
 public:
  explicit WindowControl(HWND window) : window_(window) {}

  HWND Handle() const override { return window_; }
  Control& Interface() override { return *this; }

  void SetVisible(bool visible) override { ShowWindow(window_, visible ? SW_SHOWNA : SW_HIDE); }
  bool IsVisible() const override { return (GetWindowLongW(window_, GWL_STYLE) & WS_VISIBLE) != 0; }
  void SetEnabled(bool enabled) override { EnableWindow(window_, enabled ? TRUE : FALSE); }
  bool IsEnabled() const override {
    return (GetWindowLongW(window_, GWL_STYLE) & WS_DISABLED) == 0;
  }
  void Focus() override { SetFocus(window_); }
  bool HasFocus() const override {
    HWND focus = GetFocus();
    return focus != nullptr && (focus == window_ || IsChild(window_, focus));
  }
  void SendToBack() override { SendToBackSoon(window_); }

 protected:
  HWND window_;
};

}  // namespace fendrel::ui::win32
