#pragma once

#include <windows.h>

#include <functional>

#include "ui/controls/Controls.h"
#include "ui/win32/Dpi.h"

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
  // The size as designed at 96 dots per inch: its client part is scaled to
  // the window's, and the frame is the one of the window's.
  void SetOuterSize(int width, int height) override;
  PixelRect OuterRect() const override;
  double DpiScale() const override { return static_cast<double>(dpi_) / kDesignDpi; }
  void SetOwner(Window* owner) override;
  bool IsGone() const override { return window_ == nullptr; }
  void OnCloseCommand(std::function<void()> handler) override { on_close_ = std::move(handler); }

  HWND Handle() const { return window_; }
  void CloseCommand();
  // The system has destroyed the window: its handle names nothing now.
  void Gone() { window_ = nullptr; }

  int Dpi() const { return dpi_; }
  // The window is drawn at `dpi` now; its designed client size, at 96.
  void SetDpi(int dpi) { dpi_ = dpi; }
  void SetDesignedClient(SIZE client) { designed_client_ = client; }
  // The outer size the designed client area takes at `dpi`.
  SIZE OuterSizeAt(int dpi) const;

 private:
  HWND window_;
  HWND default_owner_;
  int dpi_ = kDesignDpi;
  SIZE designed_client_{};
  std::function<void()> on_close_;
};

}  // namespace fendrel::ui::win32
