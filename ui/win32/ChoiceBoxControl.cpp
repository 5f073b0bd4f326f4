#include "ui/win32/ChoiceBoxControl.h"

#include <memory>

#include "platform/win32/WideText.h"
#include "ui/win32/ComboBox.h"
#include "ui/win32/WindowText.h"

namespace fendrel::ui::win32 {

namespace {

constexpr int kListLines = 10;

}  // namespace

std::unique_ptr<ChoiceBoxControl> ChoiceBoxControl::Create(const ControlSite& site) {
  HWND window = CreateComboBox(site, CBS_DROPDOWN | CBS_AUTOHSCROLL, kListLines);
  if (window == nullptr) return nullptr;
  return std::unique_ptr<ChoiceBoxControl>(new ChoiceBoxControl(window));
}

void ChoiceBoxControl::Clear() { ClearComboList(window_); }

void ChoiceBoxControl::Add(const std::string& line) {
  const std::wstring wide = platform::win32::Widen(line);
  SendMessageW(window_, CB_INSERTSTRING, static_cast<WPARAM>(-1),
               reinterpret_cast<LPARAM>(wide.c_str()));
}

int ChoiceBoxControl::Count() const { return ComboCount(window_); }

std::string ChoiceBoxControl::Line(int index) const { return ComboLine(window_, index); }

std::string ChoiceBoxControl::Text() const { return TextOf(window_); }

void ChoiceBoxControl::SetText(const std::string& text) { SetTextOf(window_, text); }

std::vector<HWND> ChoiceBoxControl::Parts() const { return ComboParts(window_); }

// The system reports a change of the list's selection only for a click in
// the list or the arrow keys; typing, Enter and leaving the box move the
// selection without it. The report comes before the edit field shows the
// line, so the field is given it first.
void ChoiceBoxControl::Command(int code) {
  if (code != CBN_SELCHANGE) return;
  const LRESULT current = SendMessageW(window_, CB_GETCURSEL, 0, 0);
  if (current == CB_ERR) return;
  SetTextOf(window_, ComboLine(window_, static_cast<int>(current)));
  if (on_choice_) on_choice_();
}

void ChoiceBoxControl::Rescale(const RECT& place, HFONT font, int dpi) {
  RescaleComboBox(window_, place, font, kListLines, dpi);
}

}  // namespace fendrel::ui::win32
