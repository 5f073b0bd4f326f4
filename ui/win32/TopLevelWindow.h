#pragma once

#include <windows.h>

#include <functional>

#include "ui/controls/Controls.h"

namespace fendrel::ui::win32 {

// The Window interface on a top-level window of the system.
class TopLevelWindow : public Window {
 public:
  // `default_owner`: the owner until SetOwner names another (null: none).
  TopLevelWindow(HWND window, HWND default_owner)
      : window_(window), default_owner_(default_owner) {}

  void Show() override;
  void Hide() override;
  bool IsVisible() const override;
  void SetEnabled(bool enabled) override;
  bool IsEnabled() const override;
  void Activate() override;
  bool IsActive() const override;
  void SetCaption(const std::string& caption) override;
  std::string Caption() const override;
  void SetOnTop(bool on_top) override;
  bool OnTop() const override;
  void MoveTo(PixelPoint place) override;
  PixelPoint Position() const override;
  void SetOuterSize(int width, int height) override;
  PixelRect OuterRect() const override;
  void SetOwner(Window* owner) override;
  bool IsGone() const override { return window_ == nullptr; }
  void OnCloseCommand(std::function<void()> handler) override { on_close_ = std::move(handler); }

  HWND Handle() const { return window_; }
  void CloseCommand();
  // The system has destroyed the window: its handle names nothing now.
  void Gone() { window_ = nullptr; }

 private:
  HWND window_;
  HWND default_owner_;
  std::function<void()> on_close_;
};

}  // namespace fendrel::ui::win32
