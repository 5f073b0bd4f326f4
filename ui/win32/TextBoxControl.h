/*
 * Puts the TextBox interface on a one-line edit window; Text and SetText work on the window's own
 * text.
 */
#pragma once

#include "ui/win32/ChildControl.h"
#include "ui/win32/ControlSite.h"

namespace fendrel::ui::win32 {

class TextBoxControl : public WindowControl<TextBox> {
 public:
  static std::unique_ptr<TextBoxControl> Create(const ControlSite& site);

  std::string Text() const override;
  void SetText(const std::string& text) override;

 private:
  using WindowControl::WindowControl;
};

}  // namespace fendrel::ui::win32
