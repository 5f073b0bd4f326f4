// A bare Windows window that quits right after its first paint: what start-up
// costs before the program does anything of its own. With BARE_WINDOW_TEXT=1
// it shows one line of text in a static control, so a font is made and text
// drawn as well. Ends the way Fendrel.exe does with FENDREL_EXIT_AFTER_START:
// on a timer set at the first paint, which comes once nothing waits for paint.
//
// Built as bare_win32_controls (BARE_COMMON_CONTROLS), it is made of the
// common controls the program's windows use (version 6, by the program's
// manifest) and shows a sorted drop-down list of 100 lines: the yardstick for
// what any window of those controls costs.
//
// With the argument --stay it stays until it is ended, out of the way: under
// Wine it keeps the session's desktop process alive between measured runs, as
// a Windows desktop always is.
//
// With FENDREL_TRACE=1 it writes the program's start-up trace, step by step.

#include <windows.h>
// After windows.h.
#include <commctrl.h>

#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "platform/StartTrace.h"

using fendrel::platform::TraceStep;

namespace {

constexpr UINT_PTR kEndTimer = 1;
bool painted = false;
bool stay = false;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      if (!painted && !stay) {
        painted = true;
        TraceStep("first paint of the window");
        SetTimer(window, kEndTimer, 0, nullptr);
      }
      break;
    case WM_TIMER:
      if (wparam == kEndTimer) {
        KillTimer(window, kEndTimer);
        TraceStep("every control painted");
        PostQuitMessage(0);
        return 0;
      }
      break;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR command_line, int) {
  TraceStep("program entered");
  stay = command_line != nullptr && wcscmp(command_line, L"--stay") == 0;
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof(window_class);
  window_class.lpfnWndProc = &WindowProc;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  window_class.lpszClassName = L"BareWindow";
  RegisterClassExW(&window_class);

  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  const int left = stay ? 700 : 200;
  HWND window = CreateWindowExW(0, L"BareWindow", stay ? L"stay" : L"bare", style, left, 100, 213,
                                121, nullptr, nullptr, instance, nullptr);
  const char* text = std::getenv("BARE_WINDOW_TEXT");
  if (text != nullptr && std::strcmp(text, "1") == 0) {
    HWND label = CreateWindowExW(0, L"STATIC", L"Fendrel", WS_CHILD | WS_VISIBLE, 4, 4, 120, 16,
                                 window, nullptr, instance, nullptr);
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                 FALSE);
  }
  TraceStep("window built");
#ifdef BARE_COMMON_CONTROLS
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  TraceStep("common controls ready");
  HWND list = CreateWindowExW(0, L"COMBOBOX", L"",
                              WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_SORT, 4,
                              24, 120, 200, window, nullptr, instance, nullptr);
  for (int line = 1; line <= 100; ++line) {
    wchar_t text[32];
    swprintf(text, 32, L"Engine %d", line);
    SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  SendMessageW(list, CB_SETCURSEL, 0, 0);
  TraceStep("list filled");
#endif
  ShowWindow(window, SW_SHOW);
  TraceStep("window shown");

  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  TraceStep("message loop left");
  return 0;
}
