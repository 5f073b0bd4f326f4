#pragma once

#include <windows.h>

#include <string>

namespace fendrel::ui::win32 {

// A window's text as UTF-8, and setting it from UTF-8.
std::string TextOf(HWND window);
void SetTextOf(HWND window, const std::string& text);

// Lone carriage returns or line feeds become the CR LF pair that Windows'
// controls break lines at; pairs stay as they are.
std::wstring WithLineBreaks(const std::wstring& text);

}  // namespace fendrel::ui::win32
