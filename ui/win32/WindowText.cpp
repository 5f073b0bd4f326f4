/*
 * Moves window text between UTF-16 and UTF-8 and normalises line breaks for display.
 */
#include "ui/win32/WindowText.h"

#include "platform/win32/WideText.h"

namespace fendrel::ui::win32 {

using platform::win32::Narrow;
using platform::win32::Widen;

std::string TextOf(HWND window) {
  const int length = GetWindowTextLengthW(window);
  // The extra element holds the terminator that GetWindowTextW writes; the resize below drops it,
  // and a failed read gives an empty string.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return Narrow(text);
}

void SetTextOf(HWND window, const std::string& text) {
  SetWindowTextW(window, Widen(text).c_str());
}

std::wstring WithLineBreaks(const std::wstring& text) {
  std::wstring lines;
  lines.reserve(text.size() + 8);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    // Taking the pair as one break keeps it from doubling: CR LF LF becomes two breaks, not three.
    if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') {
      lines += L"\r\n";
      ++i;
    } else if (c == L'\r' || c == L'\n') {
      lines += L"\r\n";
    } else {
      lines += c;
    }
  }
  return lines;
}

}  // namespace fendrel::ui::win32
