#pragma once

#include <functional>
#include <optional>

#include "ui/win32/ChildControl.h"
#include "ui/win32/ControlSite.h"
#include "ui/win32/Picture.h"

namespace fendrel::ui::win32 {

// A push button that shows a picture and no caption; it draws itself.
class PictureButtonControl : public WindowControl<PictureButton> {
 public:
  static std::unique_ptr<PictureButtonControl> Create(const ControlSite& site);

  void OnClick(std::function<void()> handler) override { on_click_ = std::move(handler); }
  bool LoadPicture(const std::string& path) override;
  void ClearPicture() override;
  bool HasPicture() const override { return picture_.has_value(); }

  void Command(int code) override;
  bool DrawItem(const DRAWITEMSTRUCT& item) override;

 private:
  using WindowControl::WindowControl;

  std::function<void()> on_click_;
  std::optional<Picture> picture_;
};

}  // namespace fendrel::ui::win32
