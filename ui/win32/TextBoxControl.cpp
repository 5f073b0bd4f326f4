#include "ui/win32/TextBoxControl.h"

#include <memory>

#include "ui/win32/WindowText.h"

namespace fendrel::ui::win32 {

std::unique_ptr<TextBoxControl> TextBoxControl::Create(const ControlSite& site) {
  HWND window = CreateControlWindow(site, L"EDIT", ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP,
                                    WS_EX_CLIENTEDGE, site.layout->caption);
  if (window == nullptr) return nullptr;
  // No limit but the system's own.
  SendMessageW(window, EM_SETLIMITTEXT, 0, 0);
  return std::unique_ptr<TextBoxControl>(new TextBoxControl(window));
}

std::string TextBoxControl::Text() const { return TextOf(window_); }

// The field would show the text's start with the cursor before it.
void TextBoxControl::SetText(const std::string& text) {
  SetTextOf(window_, text);
  const int end = GetWindowTextLengthW(window_);
  SendMessageW(window_, EM_SETSEL, static_cast<WPARAM>(end), end);
  SendMessageW(window_, EM_SCROLLCARET, 0, 0);
}

}  // namespace fendrel::ui::win32
