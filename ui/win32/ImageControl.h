#pragma once

#include <optional>

#include "ui/win32/ChildControl.h"
#include "ui/win32/ControlSite.h"
#include "ui/win32/Picture.h"

namespace fendrel::ui::win32 {

// A picture box: either it stretches its picture to its own size, or it takes
// the size of its picture.
class ImageControl : public WindowControl<Image> {
 public:
  enum class Sizing { StretchPicture, FitToPicture };

  static std::unique_ptr<ImageControl> Create(const ControlSite& site, Sizing sizing);

  bool LoadPicture(const std::string& path) override;
  void ClearPicture() override;
  bool HasPicture() const override { return picture_.Shown() != nullptr; }
  void Rescale(const RECT& place, HFONT font, int dpi) override;

 private:
  ImageControl(HWND window, Sizing sizing, int dpi)
      : WindowControl(window), sizing_(sizing), picture_(dpi) {}
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void Show(std::optional<Picture> picture);
  void FitToPicture();
  void Paint(HDC dc) const;

  Sizing sizing_;
  ScaledPicture picture_;
};

}  // namespace fendrel::ui::win32
