/*
 * Creates the system's push button for a site and turns the BN_CLICKED code into a call of the
 * click handler, when one is set.
 */
#include "ui/win32/ButtonControl.h"

#include <memory>

namespace fendrel::ui::win32 {

std::unique_ptr<ButtonControl> ButtonControl::Create(const ControlSite& site) {
  HWND window =
      CreateControlWindow(site, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, site.layout->caption);
  if (window == nullptr) return nullptr;
  return std::unique_ptr<ButtonControl>(new ButtonControl(window));
}

void ButtonControl::Command(int code) {
  if (code == BN_CLICKED && on_click_) on_click_();
}

}  // namespace fendrel::ui::win32
