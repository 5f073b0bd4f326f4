#include "ui/win32/DropListControl.h"

#include <memory>

#include "ui/win32/ComboBox.h"

namespace fendrel::ui::win32 {

namespace {

// The open list shows this many lines at most before it scrolls.
constexpr int kListLines = 12;

}  // namespace

std::unique_ptr<DropListControl> DropListControl::Create(const ControlSite& site) {
  HWND window = CreateComboBox(site, CBS_DROPDOWNLIST | CBS_SORT, kListLines);
  if (window == nullptr) return nullptr;
  return std::unique_ptr<DropListControl>(new DropListControl(window));
}

void DropListControl::Clear() { SendMessageW(window_, CB_RESETCONTENT, 0, 0); }

void DropListControl::Add(const std::string& line) { AddComboLine(window_, line); }

int DropListControl::Count() const { return ComboCount(window_); }

std::string DropListControl::Line(int index) const { return ComboLine(window_, index); }

int DropListControl::Current() const {
  const LRESULT current = SendMessageW(window_, CB_GETCURSEL, 0, 0);
  return current == CB_ERR ? -1 : static_cast<int>(current);
}

void DropListControl::SetCurrent(int index) {
  SendMessageW(window_, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

std::vector<HWND> DropListControl::Parts() const { return ComboParts(window_); }

// The system tells of a change of the selection only when the user makes it:
// a click in the open list, the arrow keys, or a typed initial.
void DropListControl::Command(int code) {
  if (code == CBN_SELCHANGE && on_choice_) on_choice_();
}

}  // namespace fendrel::ui::win32
