#include "ui/win32/TopLevelWindow.h"

#include <utility>
#include <vector>

#include "ui/win32/Stacking.h"
#include "ui/win32/WindowText.h"

namespace fendrel::ui::win32 {

namespace {

constexpr UINT kKeepZOrder = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER;

using OwnerSearch = std::pair<HWND, std::vector<HWND>>;

// A named CALLBACK, not a lambda: 32-bit Windows calls it as stdcall.
BOOL CALLBACK AddOwned(HWND window, LPARAM context) {
  auto* found = reinterpret_cast<OwnerSearch*>(context);
  if (GetWindow(window, GW_OWNER) == found->first) found->second.push_back(window);
  return TRUE;
}

std::vector<HWND> OwnedWindows(HWND owner) {
  OwnerSearch search{owner, {}};
  EnumThreadWindows(GetCurrentThreadId(), &AddOwned, reinterpret_cast<LPARAM>(&search));
  return search.second;
}

bool IsOnTop(HWND window) { return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

void SetOwnerOf(HWND window, HWND owner) {
  SetWindowLongPtrW(window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
}

// Puts the window on top or back among the others, and the windows it owns
// with it. Wine puts the windows a window owns (hidden ones too) on top and
// the window after them, where it does not become topmost, and leaves them
// on top when it goes back: each is placed while it owns none.
void PlaceOnTop(HWND window, bool on_top) {
  const std::vector<HWND> owned = OwnedWindows(window);
  for (HWND each : owned) SetOwnerOf(each, nullptr);
  // "Not on top" for a window that is not has no effect, and each activation
  // asks for it.
  if (on_top || IsOnTop(window)) {
    SetWindowPos(window, on_top ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  for (HWND each : owned) {
    PlaceOnTop(each, on_top);
    SetOwnerOf(each, window);
  }
}

}  // namespace

// A window that is gone is left alone: its handle may name another window,
// and some calls take a null handle for the desktop or for none.
void TopLevelWindow::Show() {
  if (window_ == nullptr) return;
  // Moved while nothing of it shows, the controls cost least.
  ApplyStacking();
  ShowWindow(window_, SW_SHOW);
  Activate();
}

void TopLevelWindow::Hide() {
  if (window_ != nullptr) ShowWindow(window_, SW_HIDE);
}

bool TopLevelWindow::IsVisible() const { return IsWindowVisible(window_) != FALSE; }

void TopLevelWindow::SetEnabled(bool enabled) {
  if (window_ != nullptr) EnableWindow(window_, enabled ? TRUE : FALSE);
}

bool TopLevelWindow::IsEnabled() const { return IsWindowEnabled(window_) != FALSE; }

void TopLevelWindow::Activate() {
  if (window_ == nullptr) return;
  if (IsIconic(window_)) ShowWindow(window_, SW_RESTORE);
  SetForegroundWindow(window_);
  SetActiveWindow(window_);
}

bool TopLevelWindow::IsActive() const { return window_ != nullptr && GetActiveWindow() == window_; }

void TopLevelWindow::SetCaption(const std::string& caption) {
  if (window_ != nullptr) SetTextOf(window_, caption);
}

std::string TopLevelWindow::Caption() const { return TextOf(window_); }

void TopLevelWindow::SetOnTop(bool on_top) {
  if (window_ != nullptr) PlaceOnTop(window_, on_top);
}

bool TopLevelWindow::OnTop() const { return window_ != nullptr && IsOnTop(window_); }

void TopLevelWindow::MoveTo(PixelPoint place) {
  if (window_ == nullptr) return;
  SetWindowPos(window_, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | kKeepZOrder);
}

PixelPoint TopLevelWindow::Position() const {
  const PixelRect outer = OuterRect();
  return PixelPoint{outer.x, outer.y};
}

namespace {

RECT FrameAround(HWND window, RECT client, int dpi) {
  AdjustForDpi(client, static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)),
               static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)), dpi);
  return client;
}

}  // namespace

void TopLevelWindow::SetOuterSize(int width, int height) {
  if (window_ == nullptr) return;
  const RECT frame = FrameAround(window_, RECT{0, 0, 0, 0}, kDesignDpi);
  designed_client_ = SIZE{width - (frame.right - frame.left), height - (frame.bottom - frame.top)};
  const SIZE outer = dpi_ == kDesignDpi ? SIZE{width, height} : OuterSizeAt(dpi_);
  // Each activation gives the size again: the same size would cost a round
  // with the window manager and a repaint for nothing.
  RECT now{};
  if (!IsIconic(window_) && GetWindowRect(window_, &now) && now.right - now.left == outer.cx &&
      now.bottom - now.top == outer.cy) {
    return;
  }
  SetWindowPos(window_, nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | kKeepZOrder);
}

SIZE TopLevelWindow::OuterSizeAt(int dpi) const {
  const RECT outer = FrameAround(
      window_,
      RECT{0, 0, ScaledPixels(designed_client_.cx, dpi), ScaledPixels(designed_client_.cy, dpi)},
      dpi);
  return SIZE{outer.right - outer.left, outer.bottom - outer.top};
}

// A minimized window stands far off the screen; the place it comes back to
// is kept in work-area coordinates, which start at the monitor's work area.
PixelRect TopLevelWindow::OuterRect() const {
  RECT outer{};
  WINDOWPLACEMENT placement{};
  placement.length = sizeof(placement);
  if (IsIconic(window_) && GetWindowPlacement(window_, &placement)) {
    outer = placement.rcNormalPosition;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    const bool tool_window = (GetWindowLongW(window_, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0;
    if (!tool_window &&
        GetMonitorInfoW(MonitorFromRect(&outer, MONITOR_DEFAULTTOPRIMARY), &monitor)) {
      OffsetRect(&outer, monitor.rcWork.left - monitor.rcMonitor.left,
                 monitor.rcWork.top - monitor.rcMonitor.top);
    }
  } else {
    GetWindowRect(window_, &outer);
  }
  return PixelRect{outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top};
}

// An owned window stays above its owner, out of the task bar, and on top
// while the owner is.
void TopLevelWindow::SetOwner(Window* owner) {
  if (window_ == nullptr) return;
  auto* top = dynamic_cast<TopLevelWindow*>(owner);
  if (top != nullptr && top->IsGone()) top = nullptr;
  SetOwnerOf(window_, top != nullptr ? top->Handle() : default_owner_);
  if (top != nullptr && top->OnTop() != OnTop()) PlaceOnTop(window_, top->OnTop());
}

void TopLevelWindow::CloseCommand() {
  if (on_close_) on_close_();
}

}  // namespace fendrel::ui::win32
