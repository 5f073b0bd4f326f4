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

// Room for every line at once, and one drawing at the end instead of one a line.
void DropListControl::AddLines(const std::vector<std::string>& lines) {
  std::size_t characters = 0;
  for (const std::string& line : lines) characters += line.size() + 1;
  SendMessageW(window_, WM_SETREDRAW, FALSE, 0);
  SendMessageW(window_, CB_INITSTORAGE, lines.size(), characters * sizeof(wchar_t));
  for (const std::string& line : lines) AddComboLine(window_, line);
  SendMessageW(window_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(window_, nullptr, TRUE);
}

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
// a click in the open list, the arrow keys, or a typed initial. A list closed
// without a choice may still show the line the pointer last passed over, with
// no report: the line it opened on is shown again, and the handler runs for
// it when it last ran for another.
void DropListControl::Command(int code) {
  switch (code) {
    case CBN_DROPDOWN:
      opened_on_ = handled_ = Current();
      cancelled_ = false;
      break;
    case CBN_SELCHANGE:
      Choice();
      break;
    case CBN_SELENDCANCEL:
      cancelled_ = true;
      break;
    case CBN_CLOSEUP:
      if (!cancelled_) break;
      cancelled_ = false;
      if (Current() != opened_on_) SetCurrent(opened_on_);
      if (handled_ != opened_on_) Choice();
      break;
    default:
      break;
  }
}

void DropListControl::Choice() {
  handled_ = Current();
  if (on_choice_) on_choice_();
}

void DropListControl::Rescale(const RECT& place, HFONT font, int dpi) {
  RescaleComboBox(window_, place, font, kListLines, dpi);
}

}  // namespace fendrel::ui::win32
