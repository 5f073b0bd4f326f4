#pragma once

#include "ui/win32/ChildControl.h"
#include "ui/win32/ControlSite.h"

namespace fendrel::ui::win32 {

// Static text that breaks lines at its line breaks and between words.
class LabelControl : public WindowControl<Label> {
 public:
  static std::unique_ptr<LabelControl> Create(const ControlSite& site);

  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override;

 private:
  LabelControl(HWND window, std::string text) : WindowControl(window), text_(std::move(text)) {}

  std::string text_;
};

}  // namespace fendrel::ui::win32
