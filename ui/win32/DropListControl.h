#pragma once

#include <functional>

#include "ui/win32/ChildControl.h"
#include "ui/win32/ControlSite.h"

namespace fendrel::ui::win32 {

// A drop-down list that the system keeps sorted by the user's locale.
class DropListControl : public WindowControl<DropList> {
 public:
  static std::unique_ptr<DropListControl> Create(const ControlSite& site);
  void Rescale(const RECT& place, HFONT font, int dpi) override;

  void Clear() override;
  void Add(const std::string& line) override;
  void AddLines(const std::vector<std::string>& lines) override;
  int Count() const override;
  std::string Line(int index) const override;
  int Current() const override;
  void SetCurrent(int index) override;
  void OnUserChoice(std::function<void()> handler) override { on_choice_ = std::move(handler); }

  std::vector<HWND> Parts() const override;
  void Command(int code) override;

 private:
  using WindowControl::WindowControl;
  void Choice();

  std::function<void()> on_choice_;
  // While the list is open: the line shown when it opened, the line the
  // handler last ran for, and whether it is closing without a choice.
  int opened_on_ = -1;
  int handled_ = -1;
  bool cancelled_ = false;
};

}  // namespace fendrel::ui::win32
