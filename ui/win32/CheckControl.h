#pragma once

#include <functional>
#include <vector>

#include "ui/win32/ChildControl.h"
#include "ui/win32/ControlSite.h"

namespace fendrel::ui::win32 {

// Check boxes and option buttons: the system sets the new state before it
// reports the click.
template <typename Interface_>
class CheckControl : public WindowControl<Interface_> {
 public:
  bool Checked() const override {
    return SendMessageW(this->window_, BM_GETCHECK, 0, 0) == BST_CHECKED;
  }
  void SetChecked(bool checked) override {
    SendMessageW(this->window_, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  void OnClick(std::function<void()> handler) override { on_click_ = std::move(handler); }
  void Command(int code) override {
    if (code == BN_CLICKED && on_click_) on_click_();
  }

 protected:
  using WindowControl<Interface_>::WindowControl;
  std::function<void()> on_click_;
};

class CheckBoxControl : public CheckControl<CheckBox> {
 public:
  static std::unique_ptr<CheckBoxControl> Create(const ControlSite& site);

 private:
  using CheckControl::CheckControl;
};

// The option buttons of one container exclude each other, whether the user
// or the program selects one; unselecting one from code leaves none selected.
class OptionButtonControl : public CheckControl<OptionButton> {
 public:
  static std::unique_ptr<OptionButtonControl> Create(const ControlSite& site);

  void SetChecked(bool checked) override;
  void Command(int code) override;
  // The other option buttons of the same container.
  void SetGroup(std::vector<HWND> others) { others_ = std::move(others); }

 private:
  using CheckControl::CheckControl;
  void UncheckOthers();

  std::vector<HWND> others_;
};

}  // namespace fendrel::ui::win32
