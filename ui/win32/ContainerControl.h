#pragma once

#include "ui/win32/ChildControl.h"
#include "ui/win32/ControlSite.h"
#include "ui/win32/ParentMessages.h"

namespace fendrel::ui::win32 {

// A window that holds controls: a captioned frame, a raised panel, or one
// page of a tab control. It hands its controls' messages to the top-level
// window.
class ContainerControl : public WindowControl<Control> {
 public:
  enum class Look { Frame, Panel, Page };

  static std::unique_ptr<ContainerControl> Create(const ControlSite& site, Look look,
                                                  ParentMessages& top);
  void Rescale(const RECT& place, HFONT font, int dpi) override {
    dpi_ = dpi;
    WindowControl::Rescale(place, font, dpi);
  }

 private:
  ContainerControl(HWND window, Look look, ParentMessages& top, std::wstring caption, HFONT font,
                   int dpi)
      : WindowControl(window),
        look_(look),
        top_(top),
        caption_(std::move(caption)),
        font_(font),
        dpi_(dpi) {}
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void Paint(HDC dc) const;
  HBRUSH Background() const;

  Look look_;
  ParentMessages& top_;
  std::wstring caption_;
  HFONT font_;
  int dpi_;
};

}  // namespace fendrel::ui::win32
