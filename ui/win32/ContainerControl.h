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

 private:
  ContainerControl(HWND window, Look look, ParentMessages& top, std::wstring caption, HFONT font)
      : WindowControl(window), look_(look), top_(top), caption_(std::move(caption)), font_(font) {}
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void Paint(HDC dc) const;
  HBRUSH Background() const;

  Look look_;
  ParentMessages& top_;
  std::wstring caption_;
  HFONT font_;
};

}  // namespace fendrel::ui::win32
