/*
 * Declares a push button that holds one click handler: a later OnClick replaces the earlier one,
 * and Command runs it when handed the click's notification code.
 */
#pragma once

#include <functional>

#include "ui/win32/ChildControl.h"
#include "ui/win32/ControlSite.h"

namespace fendrel::ui::win32 {

// A push button with a caption.
class ButtonControl : public WindowControl<Button> {
 public:
  static std::unique_ptr<ButtonControl> Create(const ControlSite& site);

  void OnClick(std::function<void()> handler) override { on_click_ = std::move(handler); }
  void Command(int code) override;

 private:
  using WindowControl::WindowControl;
  std::function<void()> on_click_;
};

}  // namespace fendrel::ui::win32
