/*
 * Creates check boxes and option buttons from the system's button class, and keeps the option
 * buttons of one container exclusive. Selecting one, by SetChecked or by a click, ends in
 * UncheckOthers, which works on the windows handed to SetGroup.
 */
#include "ui/win32/CheckControl.h"

#include <memory>

namespace fendrel::ui::win32 {

namespace {

HWND CreateCheck(const ControlSite& site, DWORD type) {
  HWND window = CreateControlWindow(site, L"BUTTON", type | WS_TABSTOP, 0, site.layout->caption);
  if (window != nullptr && site.layout->checked) SendMessageW(window, BM_SETCHECK, BST_CHECKED, 0);
  return window;
}

}  // namespace

std::unique_ptr<CheckBoxControl> CheckBoxControl::Create(const ControlSite& site) {
  HWND window = CreateCheck(site, BS_AUTOCHECKBOX);
  if (window == nullptr) return nullptr;
  return std::unique_ptr<CheckBoxControl>(new CheckBoxControl(window));
}

std::unique_ptr<OptionButtonControl> OptionButtonControl::Create(const ControlSite& site) {
  HWND window = CreateCheck(site, BS_AUTORADIOBUTTON);
  if (window == nullptr) return nullptr;
  return std::unique_ptr<OptionButtonControl>(new OptionButtonControl(window));
}

void OptionButtonControl::SetChecked(bool checked) {
  CheckControl::SetChecked(checked);
  if (checked) UncheckOthers();
}

void OptionButtonControl::Command(int code) {
  // The system unchecks only the option buttons of the same group of
  // sibling windows; the container is what makes the group here.
  if (code == BN_CLICKED && Checked()) UncheckOthers();
  // Runs after the others are unchecked, so the click handler already finds a single selection.
  CheckControl::Command(code);
}

void OptionButtonControl::UncheckOthers() {
  // BM_SETCHECK sends no BN_CLICKED, so the others' click handlers stay silent.
  for (HWND other : others_) SendMessageW(other, BM_SETCHECK, BST_UNCHECKED, 0);
}

}  // namespace fendrel::ui::win32
