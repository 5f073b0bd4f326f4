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
// Built as bare_win32_strip (BARE_STRIP), it is made of the very controls of
// the program's strip, as its Windows toolkit builds them: the window with its
// icon, font and grey background; the category and engine drop-down lists and
// the keyword box in Arial on black (no visual styles), each fitted to its
// closed height; the five picture buttons (four with their pictures); the
// help bar and the hidden label; the lists filled with as many lines as the
// benchmark's catalogue gives them, the keyword box focused. None of the
// program's own work: no settings, browsers, claim or logo file. The yardstick
// for what the program adds to its controls.
//
// With the argument --stay it stays until it is ended, out of the way: under
// Wine it keeps the session's desktop process alive between measured runs, as
// a Windows desktop always is.
//
// With FENDREL_TRACE=1 it writes the program's start-up trace, step by step.

#include <windows.h>
// After windows.h.
#include <commctrl.h>
#ifdef BARE_STRIP
#include <uxtheme.h>
#endif

#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "platform/StartTrace.h"

using fendrel::platform::TraceStep;

namespace {

constexpr UINT_PTR kEndTimer = 1;
bool painted = false;
bool stay = false;

#ifdef BARE_STRIP
// Resources of this program (bench/CMakeLists.txt).
constexpr int kIcon = 1;
constexpr int kFirstPicture = 101;

HBRUSH grey = nullptr;
HBRUSH black = nullptr;
struct Coloured {
  HWND window;
  HWND field;
  HWND list;
  COLORREF text;
};
Coloured coloured[3]{};
HBITMAP pictures[5]{};
HWND buttons[5]{};

HFONT Font(int height, const wchar_t* family) {
  return CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, family);
}

HWND Child(HWND parent, const wchar_t* type, DWORD style, DWORD ex_style, RECT place, int id,
           HFONT font, const wchar_t* text = L"") {
  HWND window = CreateWindowExW(ex_style, type, text, WS_CHILD | WS_CLIPSIBLINGS | WS_GROUP | style,
                                place.left, place.top, place.right - place.left,
                                place.bottom - place.top, parent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                GetModuleHandleW(nullptr), nullptr);
  SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return window;
}

// Created as tall as its open list; the closed box made `height` tall.
HWND Combo(HWND parent, DWORD style, RECT place, int list_lines, int id, HFONT font,
           COLORREF text, int slot) {
  const int height = place.bottom - place.top;
  place.bottom += list_lines * 18;
  HWND combo = Child(parent, L"COMBOBOX", WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | style, 0, place,
                     id, font);
  SetWindowTheme(combo, L"", L"");
  COMBOBOXINFO parts{};
  parts.cbSize = sizeof(parts);
  GetComboBoxInfo(combo, &parts);
  coloured[slot] = Coloured{combo, parts.hwndItem, parts.hwndList, text};
  const auto field = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, WPARAM(-1), 0));
  RECT box{};
  for (int asked = field, tries = 0; tries < 3; ++tries) {
    GetWindowRect(combo, &box);
    const int error = box.bottom - box.top - height;
    if (error == 0) break;
    asked -= error;
    SendMessageW(combo, CB_SETITEMHEIGHT, WPARAM(-1), asked);
  }
  return combo;
}

void Fill(HWND combo, const wchar_t* format, int first, int step, int count, UINT message) {
  for (int line = 0; line < count; ++line) {
    wchar_t text[32];
    swprintf(text, 32, format, first + line * step);
    SendMessageW(combo, message, WPARAM(-1), reinterpret_cast<LPARAM>(text));
  }
}

void BuildStrip(HWND window) {
  HFONT window_font = Font(-11, L"MS Sans Serif");
  HFONT arial9 = Font(-12, L"Arial");
  HFONT arial975 = Font(-13, L"Arial");
  SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(window_font), FALSE);
  HWND categories = Combo(window, CBS_DROPDOWNLIST | CBS_SORT, RECT{0, -1, 93, 22}, 12, 100,
                          arial9, RGB(0, 255, 255), 0);
  HWND engines = Combo(window, CBS_DROPDOWNLIST | CBS_SORT, RECT{93, -1, 207, 22}, 12, 101,
                       arial9, RGB(128, 255, 255), 1);
  HWND keywords = Combo(window, CBS_DROPDOWN | CBS_AUTOHSCROLL, RECT{0, 22, 207, 46}, 6, 102,
                        arial975, RGB(255, 255, 0), 2);
  const RECT places[5] = {{0, 47, 34, 76}, {33, 47, 71, 76}, {70, 47, 134, 76},
                          {133, 47, 169, 76}, {168, 47, 206, 76}};
  for (int i = 0; i < 5; ++i) {
    buttons[i] = Child(window, L"BUTTON", WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, 0, places[i],
                       103 + i, window_font);
    // The home page button shows the engine's logo, which is the program's to read.
    if (i != 2) {
      pictures[i] = static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr),
                                                    MAKEINTRESOURCEW(kFirstPicture + i),
                                                    IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    }
  }
  Child(window, L"STATIC", WS_VISIBLE | SS_LEFT | SS_NOPREFIX, WS_EX_STATICEDGE,
        RECT{0, 78, 206, 95}, 108, window_font);
  Child(window, L"STATIC", SS_LEFT | SS_NOPREFIX, WS_EX_STATICEDGE, RECT{56, 105, 99, 120}, 109,
        window_font, L"Label1");
  TraceStep("strip built");
  // The benchmark's catalogue: 9 categories, 12 engines in the first one's, 2 searches.
  Fill(categories, L"Category %d", 0, 1, 9, CB_ADDSTRING);
  Fill(engines, L"Engine %d", 1, 9, 12, CB_ADDSTRING);
  Fill(keywords, L"search %d", 1, 1, 2, CB_INSERTSTRING);
  SendMessageW(categories, CB_SETCURSEL, 1, 0);
  SendMessageW(engines, CB_SETCURSEL, 0, 0);
  TraceStep("lists filled");
}

// A push button's face and edge with its picture in the middle.
void DrawButton(const DRAWITEMSTRUCT& item) {
  RECT face = item.rcItem;
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  DrawFrameControl(item.hDC, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
  HBITMAP picture = pictures[item.CtlID - 103];
  if (picture == nullptr) return;
  BITMAP size{};
  GetObjectW(picture, sizeof(size), &size);
  HDC source = CreateCompatibleDC(item.hDC);
  HGDIOBJ old = SelectObject(source, picture);
  BitBlt(item.hDC, (item.rcItem.right - size.bmWidth) / 2,
         (item.rcItem.bottom - size.bmHeight) / 2, size.bmWidth, size.bmHeight, source, 0, 0,
         SRCCOPY);
  SelectObject(source, old);
  DeleteDC(source);
}

// The boxes' own colours, for the box, its field and its list; the rest stand on grey.
bool Colour(UINT message, HDC dc, HWND from, LRESULT& result) {
  for (const Coloured& box : coloured) {
    if (from != box.window && from != box.field && from != box.list) continue;
    SetTextColor(dc, box.text);
    SetBkColor(dc, RGB(0, 0, 0));
    result = reinterpret_cast<LRESULT>(black);
    return true;
  }
  if (message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX) return false;
  SetBkColor(dc, RGB(192, 192, 192));
  result = reinterpret_cast<LRESULT>(grey);
  return true;
}
#endif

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
#ifdef BARE_STRIP
    case WM_ERASEBKGND: {
      RECT client{};
      GetClientRect(window, &client);
      FillRect(reinterpret_cast<HDC>(wparam), &client, grey);
      return 1;
    }
    case WM_DRAWITEM:
      DrawButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
      return TRUE;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX: {
      LRESULT result = 0;
      if (Colour(message, reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam), result)) {
        return result;
      }
      break;
    }
#endif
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
#ifdef BARE_STRIP
  window_class.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kIcon));
  window_class.hbrBackground = nullptr;
  grey = CreateSolidBrush(RGB(192, 192, 192));
  black = CreateSolidBrush(RGB(0, 0, 0));
#endif
  RegisterClassExW(&window_class);

  DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
#ifdef BARE_STRIP
  style |= WS_CLIPCHILDREN;
#endif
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
#ifdef BARE_STRIP
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  TraceStep("common controls ready");
  BuildStrip(window);
#endif
  ShowWindow(window, SW_SHOW);
#ifdef BARE_STRIP
  SetFocus(GetDlgItem(window, 102));
#endif
  TraceStep("window shown");

  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  TraceStep("message loop left");
  return 0;
}
