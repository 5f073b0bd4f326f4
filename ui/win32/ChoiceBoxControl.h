#pragma once

#include <functional>

#include "ui/win32/ChildControl.h"
#include "ui/win32/ControlSite.h"

namespace fendrel::ui::win32 {

// An editable combo box over an unsorted list; only a pick from the list is
// reported.
class ChoiceBoxControl : public WindowControl<ChoiceBox> {
 public:
  static std::unique_ptr<ChoiceBoxControl> Create(const ControlSite& site);
  void Rescale(const RECT& place, HFONT font, int dpi) override;

  void Clear() override;
  void Add(const std::string& line) override;
  int Count() const override;
  std::string Line(int index) const override;
  std::string Text() const override;
  void SetText(const std::string& text) override;
  void OnChoice(std::function<void()> handler) override { on_choice_ = std::move(handler); }

  std::vector<HWND> Parts() const override;
  void Command(int code) override;

 private:
  using WindowControl::WindowControl;
  std::function<void()> on_choice_;
};

}  // namespace fendrel::ui::win32
