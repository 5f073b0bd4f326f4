#include "ui/win32/ControlSite.h"

#include "platform/win32/WideText.h"

namespace fendrel::ui::win32 {

HWND CreateControlWindow(const ControlSite& site, const wchar_t* window_class, DWORD style,
                         DWORD ex_style, const std::string& text) {
  style |= WS_CHILD | WS_CLIPSIBLINGS;
  // Each control but an option button starts a group of the dialog keys (the
  // window groups its option buttons once they are all made): set here, the
  // style need not be changed later, a round trip to the wineserver each.
  if (site.layout->kind != Kind::OptionButton) style |= WS_GROUP;
  if (site.layout->visible) style |= WS_VISIBLE;
  if (!site.layout->enabled) style |= WS_DISABLED;
  const std::wstring wide = platform::win32::Widen(text);
  HWND window = CreateWindowExW(
      ex_style, window_class, wide.c_str(), style, site.place.left, site.place.top,
      site.place.right - site.place.left, site.place.bottom - site.place.top, site.parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(site.id)), GetModuleHandleW(nullptr), nullptr);
  if (window != nullptr && site.font != nullptr) {
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(site.font), FALSE);
  }
  return window;
}

void RegisterOwnClass(const wchar_t* name, WNDPROC procedure, HICON icon) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW type{};
  type.cbSize = sizeof(type);
  // Found means registered by an earlier call, so each control can ask for its class every time it
  // is created.
  if (GetClassInfoExW(instance, name, &type)) return;
  type.lpfnWndProc = procedure;
  type.hInstance = instance;
  type.hIcon = icon;
  type.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512) /* IDC_ARROW */);
  type.lpszClassName = name;
  RegisterClassExW(&type);
}

}  // namespace fendrel::ui::win32
