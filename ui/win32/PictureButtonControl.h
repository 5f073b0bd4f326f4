/*
 * Joins a button window to the picture it paints and the handler it calls. Window messages come in
 * through Command, DrawItem and Rescale.
 */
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
  // False means that the file gave no picture and the old one stays.
  bool LoadPicture(const std::string& path) override;
  void ClearPicture() override;
  bool HasPicture() const override { return picture_.Shown() != nullptr; }
  void SetAccessibleName(const std::string& name) override;

  void Command(int code) override;
  bool DrawItem(const DRAWITEMSTRUCT& item) override;
  void Rescale(const RECT& place, HFONT font, int dpi) override;

 private:
  PictureButtonControl(HWND window, int dpi) : WindowControl(window), picture_(dpi), dpi_(dpi) {}

  std::function<void()> on_click_;
  ScaledPicture picture_;
  // The same value picture_ was given, kept for the measures DrawItem scales itself.
  int dpi_;
};

}  // namespace fendrel::ui::win32
