#include "ui/win32/TopLevelWindow.h"

#include <utility>
#include <vector>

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

}  // namespace

void TopLevelWindow::Show() {
  ShowWindow(window_, SW_SHOW);
  Activate();
}

void TopLevelWindow::Hide() { ShowWindow(window_, SW_HIDE); }

bool TopLevelWindow::IsVisible() const { return IsWindowVisible(window_) != FALSE; }

void TopLevelWindow::SetEnabled(bool enabled) { EnableWindow(window_, enabled ? TRUE : FALSE); }

bool TopLevelWindow::IsEnabled() const { return IsWindowEnabled(window_) != FALSE; }

void TopLevelWindow::Activate() {
  if (IsIconic(window_)) ShowWindow(window_, SW_RESTORE);
  SetForegroundWindow(window_);
  SetActiveWindow(window_);
}

bool TopLevelWindow::IsActive() const { return GetActiveWindow() == window_; }

void TopLevelWindow::SetCaption(const std::string& caption) { SetTextOf(window_, caption); }

std::string TopLevelWindow::Caption() const { return TextOf(window_); }

void TopLevelWindow::SetOnTop(bool on_top) {
  HWND after = on_top ? HWND_TOPMOST : HWND_NOTOPMOST;
  constexpr UINT kFlags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
  SetWindowPos(window_, after, 0, 0, 0, 0, kFlags);
  if (OnTop() == on_top) return;
  // Wine puts the windows this one owns (hidden ones too) on top and this
  // one after them, where it does not become topmost: placed while it owns
  // none, it does.
  std::vector<HWND> owned = OwnedWindows(window_);
  for (HWND window : owned) SetWindowLongPtrW(window, GWLP_HWNDPARENT, 0);
  SetWindowPos(window_, after, 0, 0, 0, 0, kFlags);
  for (HWND window : owned) {
    SetWindowLongPtrW(window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(window_));
  }
}

bool TopLevelWindow::OnTop() const {
  return (GetWindowLongW(window_, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

void TopLevelWindow::MoveTo(PixelPoint place) {
  SetWindowPos(window_, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | kKeepZOrder);
}

PixelPoint TopLevelWindow::Position() const {
  const PixelRect outer = OuterRect();
  return PixelPoint{outer.x, outer.y};
}

void TopLevelWindow::SetOuterSize(int width, int height) {
  SetWindowPos(window_, nullptr, 0, 0, width, height, SWP_NOMOVE | kKeepZOrder);
}

PixelRect TopLevelWindow::OuterRect() const {
  RECT outer{};
  GetWindowRect(window_, &outer);
  return PixelRect{outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top};
}

// An owned window stays above its owner and out of the task bar.
void TopLevelWindow::SetOwner(Window* owner) {
  auto* top = dynamic_cast<TopLevelWindow*>(owner);
  HWND handle = top != nullptr ? top->Handle() : default_owner_;
  SetWindowLongPtrW(window_, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(handle));
}

void TopLevelWindow::CloseCommand() {
  if (on_close_) on_close_();
}

}  // namespace fendrel::ui::win32
