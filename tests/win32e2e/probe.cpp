// Looks into a running Fendrel.exe from outside, as a test script needs it:
// finds its windows by caption, reads their controls with the standard
// messages and prints what it finds, one "name.property=value" a line
// (UTF-8, LF). Control numbers follow the windows' descriptions, so the
// names here are the program's own. It reads only what the system copies
// between processes or answers without a pointer, never the program's
// memory, so it reads a 32-bit program as it reads a 64-bit one.
//
//   probe wait CAPTION [SECONDS]      a visible window with that caption
//   probe gone CAPTION [SECONDS]      no visible window with that caption
//   probe dump CAPTION                the window and all its controls
//   probe foreground                  the foreground window's caption and rect
//   probe state                       what the user sees of the program as a whole:
//       active=main|setup|edit|box|none  the foreground window (box: any other of the program's)
//       focus=NAME                       the control with the keyboard focus there (in a box:
//                                        CLASS:TEXT), none
//       windows=main setup:off ...       the shown windows, main setup edit box in that
//                                        order, ":off" when disabled
//       topmost=...                      those of them that stay on top
//       cat_combo=LINE, cat_combo.items=LINE|LINE, eng_combo..., Searchstring...
//                                        what the main window's lists show
//   probe click CAPTION CONTROL       BM_CLICK on a button
//   probe close CAPTION               WM_CLOSE, as the close command sends it
//   probe close-class CLASS           WM_CLOSE to the shown windows of a class
//   probe box [SECONDS]               the message box shown: caption, text, buttons
//   probe answer BUTTON [SECONDS]     clicks that button of the message box
//   probe names CAPTION               what screen readers get of each control through
//                                     AccessibleObjectFromWindow: WINDOW.NAME.role (the
//                                     number), .name, .description
//   probe double-click                when a second press is read as a double click:
//                                     double_click.time (ms), double_click.size (w h,
//                                     the rectangle centred on the first press)
//
// Exit code 0 on success, 1 when a window or control is not there in time.
#include <windows.h>
// commctrl.h needs the types of windows.h.
#include <commctrl.h>
#include <fcntl.h>
#include <io.h>
#include <oleacc.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <map>
#include <string>
#include <vector>

#include "platform/win32/WideText.h"
#include "ui/controls/Layout.h"
#include "ui/edit/EditLayout.h"
#include "ui/main/MainLayout.h"
#include "ui/setup/SetupLayout.h"

namespace {

using fendrel::platform::win32::Narrow;
using fendrel::platform::win32::Widen;
using fendrel::ui::Kind;

// As the program numbers its controls: from 100, in description order.
constexpr int kFirstControlId = 100;

void Print(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
}

// One line each: line ends inside a text show as "/".
void Put(const std::string& name, const std::string& property, std::string value) {
  for (char& c : value) {
    if (c == '\r' || c == '\n') c = '/';
  }
  Print(name + "." + property + "=" + value);
}

std::string TextOf(HWND window) {
  const int length = static_cast<int>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const int got = static_cast<int>(
      SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
  text.resize(static_cast<size_t>(got < 0 ? 0 : got));
  return Narrow(text);
}

std::string ClassOf(HWND window) {
  wchar_t name[128] = {};
  GetClassNameW(window, name, 128);
  return Narrow(name);
}

const fendrel::ui::WindowLayout& LayoutOf(const std::wstring& caption) {
  if (caption == L"Fendrel") return fendrel::MainWindowLayout();
  if (caption == L"Fendrel SETUP") return fendrel::SetupWindowLayout();
  return fendrel::EditWindowLayout();
}

struct Search {
  const wchar_t* window_class;
  std::wstring caption;
  HWND found = nullptr;
};

BOOL CALLBACK MatchTopLevel(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<Search*>(context);
  if (!IsWindowVisible(window)) return TRUE;
  wchar_t name[128] = {};
  GetClassNameW(window, name, 128);
  if (std::wcscmp(name, search->window_class) != 0) return TRUE;
  if (!search->caption.empty() && Widen(TextOf(window)) != search->caption) return TRUE;
  search->found = window;
  return FALSE;
}

HWND FindShown(const wchar_t* window_class, const std::wstring& caption) {
  Search search{window_class, caption};
  EnumWindows(&MatchTopLevel, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND WaitShown(const wchar_t* window_class, const std::wstring& caption, double seconds) {
  const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000);
  for (;;) {
    if (HWND found = FindShown(window_class, caption)) return found;
    if (GetTickCount64() > end) return nullptr;
    Sleep(50);
  }
}

HWND MainOf(const std::wstring& caption) { return FindShown(L"FendrelWindow", caption); }

// The shown top-level windows of one process.
struct ProcessWindows {
  DWORD process = 0;
  std::vector<HWND> shown;
};

BOOL CALLBACK CollectProcessWindow(HWND window, LPARAM context) {
  auto* windows = reinterpret_cast<ProcessWindows*>(context);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process == windows->process && IsWindowVisible(window)) windows->shown.push_back(window);
  return TRUE;
}

struct Children {
  std::map<int, HWND> by_id;
};

// The first window with each number, depth first: a combo box's own edit
// field (1001) never takes a number of the description's.
BOOL CALLBACK CollectChild(HWND window, LPARAM context) {
  auto* children = reinterpret_cast<Children*>(context);
  children->by_id.emplace(GetDlgCtrlID(window), window);
  return TRUE;
}

HWND ControlOf(HWND root, const fendrel::ui::WindowLayout& layout, const std::string& name,
               Kind* kind = nullptr) {
  Children children;
  EnumChildWindows(root, &CollectChild, reinterpret_cast<LPARAM>(&children));
  int id = kFirstControlId;
  for (const auto& control : layout.controls) {
    if (control.name == name) {
      if (kind != nullptr) *kind = control.kind;
      const auto found = children.by_id.find(id);
      return found == children.by_id.end() ? nullptr : found->second;
    }
    ++id;
  }
  return nullptr;
}

// Where a part of a control is on the screen comes from answers that carry
// no pointer: the system copies nothing a pointer leads to between
// processes, and a 32-bit program under emulation sees another address
// space than the one its pointers name here.

std::string PointText(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

// The rows' number and selection, where the rows are shown (body), and the
// middle of each shown row's first cell and of each column header, for a
// real click. The rows' texts stay in the other process: nothing the system
// copies carries them (lib.sh reads a row through the editor).
void DumpColumnList(const std::string& name, HWND list) {
  const int rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
  Put(name, "count", std::to_string(rows));
  const int selected =
      static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
  Put(name, "sel", std::to_string(selected));
  HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
  if (header == nullptr) return;
  RECT heading{};
  GetWindowRect(header, &heading);
  const int columns = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
  int left = heading.left;
  int first_width = 0;
  for (int column = 0; column < columns; ++column) {
    const int width = static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, column, 0));
    if (column == 0) first_width = width;
    Put(name, "header" + std::to_string(column),
        PointText(left + width / 2, (heading.top + heading.bottom) / 2));
    left += width;
  }
  // The height of a row: what one more row adds to the size the rows need.
  const auto needed = [list](int count) {
    return HIWORD(SendMessageW(list, LVM_APPROXIMATEVIEWRECT, count, MAKELPARAM(-1, -1)));
  };
  const int height = needed(2) - needed(1);
  RECT client{};
  GetClientRect(list, &client);
  MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&client), 2);
  Put(name, "body",
      std::to_string(client.left) + " " + std::to_string(heading.bottom) + " " +
          std::to_string(client.right - client.left) + " " +
          std::to_string(client.bottom - heading.bottom));
  const int top = static_cast<int>(SendMessageW(list, LVM_GETTOPINDEX, 0, 0));
  for (int row = top; row < rows && height > 0; ++row) {
    const int y = heading.bottom + (row - top) * height + height / 2;
    if (y >= client.bottom) break;
    Put(name, "at" + std::to_string(row), PointText(client.left + first_width / 2, y));
  }
}

// The tab in front and how many there are: a script picks a tab by the
// keyboard (the control's arrow keys).
void DumpTabs(const std::string& name, HWND tabs) {
  Put(name, "sel", std::to_string(SendMessageW(tabs, TCM_GETCURSEL, 0, 0)));
  Put(name, "count", std::to_string(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0)));
}

void DumpCombo(const std::string& name, HWND combo) {
  const int count = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
  Put(name, "count", std::to_string(count));
  std::string items;
  for (int index = 0; index < count; ++index) {
    const int length = static_cast<int>(SendMessageW(combo, CB_GETLBTEXTLEN, index, 0));
    std::wstring text(static_cast<size_t>(length < 0 ? 0 : length) + 1, L'\0');
    SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length < 0 ? 0 : length));
    if (index > 0) items += '|';
    items += Narrow(text);
  }
  Put(name, "items", items);
  Put(name, "sel", std::to_string(SendMessageW(combo, CB_GETCURSEL, 0, 0)));
  const bool dropped = SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) != 0;
  Put(name, "dropped", dropped ? "1" : "0");
  if (!dropped) return;
  // Where each line of the open list is, for the pointer: the list is the
  // program's one shown drop-down window.
  DWORD process = 0;
  GetWindowThreadProcessId(combo, &process);
  ProcessWindows lists{process};
  EnumWindows(&CollectProcessWindow, reinterpret_cast<LPARAM>(&lists));
  for (HWND list : lists.shown) {
    if (ClassOf(list) != "ComboLBox") continue;
    RECT client{};
    GetClientRect(list, &client);
    MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&client), 2);
    const int height = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0));
    const int top = static_cast<int>(SendMessageW(list, LB_GETTOPINDEX, 0, 0));
    for (int line = top; line < count && height > 0; ++line) {
      const int y = client.top + (line - top) * height + height / 2;
      if (y >= client.bottom) break;
      Put(name, "line" + std::to_string(line),
          std::to_string((client.left + client.right) / 2) + " " + std::to_string(y));
    }
  }
}

void DumpControl(const fendrel::ui::ControlLayout& layout, HWND window) {
  const std::string& name = layout.name;
  if (window == nullptr) {
    Put(name, "missing", "1");
    return;
  }
  Put(name, "visible", IsWindowVisible(window) ? "1" : "0");
  Put(name, "enabled", IsWindowEnabled(window) ? "1" : "0");
  Put(name, "text", TextOf(window));
  RECT place{};
  GetWindowRect(window, &place);
  Put(name, "rect",
      std::to_string(place.left) + " " + std::to_string(place.top) + " " +
          std::to_string(place.right - place.left) + " " +
          std::to_string(place.bottom - place.top));
  switch (layout.kind) {
    case Kind::DropList:
    case Kind::KeywordBox:
    case Kind::ChoiceBox:
      DumpCombo(name, window);
      break;
    case Kind::CheckBox:
    case Kind::OptionButton:
      Put(name, "checked", std::to_string(SendMessageW(window, BM_GETCHECK, 0, 0)));
      break;
    case Kind::Tabs:
      DumpTabs(name, window);
      break;
    case Kind::ColumnList:
      DumpColumnList(name, window);
      break;
    default:
      break;
  }
}

int Dump(const std::wstring& caption) {
  HWND root = MainOf(caption);
  if (root == nullptr) return 1;
  const auto& layout = LayoutOf(caption);
  RECT place{};
  GetWindowRect(root, &place);
  Put("window", "caption", TextOf(root));
  Put("window", "enabled", IsWindowEnabled(root) ? "1" : "0");
  Put("window", "topmost", (GetWindowLongW(root, GWL_EXSTYLE) & WS_EX_TOPMOST) ? "1" : "0");
  Put("window", "foreground", GetForegroundWindow() == root ? "1" : "0");
  Put("window", "minimized", IsIconic(root) ? "1" : "0");
  Put("window", "rect",
      std::to_string(place.left) + " " + std::to_string(place.top) + " " +
          std::to_string(place.right - place.left) + " " +
          std::to_string(place.bottom - place.top));
  for (const auto& control : layout.controls)
    DumpControl(control, ControlOf(root, layout, control.name));
  return 0;
}

// The kind of window a top-level window of the program is.
std::string RoleOf(HWND window) {
  if (ClassOf(window) != "FendrelWindow") return "box";
  const std::string caption = TextOf(window);
  if (caption == "Fendrel") return "main";
  if (caption == "Fendrel SETUP") return "setup";
  return "edit";
}

const fendrel::ui::WindowLayout* LayoutOfRole(const std::string& role) {
  if (role == "main") return &fendrel::MainWindowLayout();
  if (role == "setup") return &fendrel::SetupWindowLayout();
  if (role == "edit") return &fendrel::EditWindowLayout();
  return nullptr;
}

// The control a window belongs to: itself or its nearest ancestor that is
// one of the layout's controls (a combo box's own edit field is the box's).
std::string ControlNameOf(HWND root, const fendrel::ui::WindowLayout& layout, HWND window) {
  Children children;
  EnumChildWindows(root, &CollectChild, reinterpret_cast<LPARAM>(&children));
  std::map<HWND, std::string> names;
  int id = kFirstControlId;
  for (const auto& control : layout.controls) {
    const auto found = children.by_id.find(id++);
    if (found != children.by_id.end()) names.emplace(found->second, control.name);
  }
  for (HWND at = window; at != nullptr && at != root; at = GetParent(at)) {
    const auto found = names.find(at);
    if (found != names.end()) return found->second;
  }
  return window == root ? "window" : "none";
}

std::string ComboItems(HWND combo) {
  const int count = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
  std::string items;
  for (int index = 0; index < count; ++index) {
    const int length = static_cast<int>(SendMessageW(combo, CB_GETLBTEXTLEN, index, 0));
    std::wstring text(static_cast<size_t>(length < 0 ? 0 : length) + 1, L'\0');
    SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length < 0 ? 0 : length));
    if (index > 0) items += '|';
    items += Narrow(text);
  }
  return items;
}

int State() {
  HWND main = MainOf(L"Fendrel");
  if (main == nullptr) return 1;
  ProcessWindows program;
  const DWORD thread = GetWindowThreadProcessId(main, &program.process);
  EnumWindows(&CollectProcessWindow, reinterpret_cast<LPARAM>(&program));

  HWND foreground = GetForegroundWindow();
  std::string active = "none";
  std::string focus = "none";
  GUITHREADINFO gui{};
  gui.cbSize = sizeof gui;
  const bool have_gui = GetGUIThreadInfo(thread, &gui) != 0;
  std::map<std::string, std::string> shown;  // role -> entry, in the fixed order below
  std::string topmost;
  for (HWND window : program.shown) {
    // Dialogs and message boxes are boxes; drop-down lists, tips and the
    // like are parts of the windows they belong to.
    const std::string window_class = ClassOf(window);
    if (window_class != "FendrelWindow" && window_class != "#32770") continue;
    const std::string role = RoleOf(window);
    shown[role] = role + (IsWindowEnabled(window) ? "" : ":off");
    if (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST)
      topmost += (topmost.empty() ? "" : " ") + role;
    if (window != foreground) continue;
    active = role;
    if (!have_gui || gui.hwndFocus == nullptr || GetAncestor(gui.hwndFocus, GA_ROOT) != window)
      continue;
    if (const auto* layout = LayoutOfRole(role)) {
      focus = ControlNameOf(window, *layout, gui.hwndFocus);
    } else {
      focus = ClassOf(gui.hwndFocus) + ":" + TextOf(gui.hwndFocus);
    }
  }
  Print("active=" + active);
  Print("focus=" + focus);
  std::string windows;
  for (const char* role : {"main", "setup", "edit", "box"}) {
    const auto found = shown.find(role);
    if (found != shown.end()) windows += (windows.empty() ? "" : " ") + found->second;
  }
  Print("windows=" + windows);
  Print("topmost=" + topmost);
  const auto& layout = fendrel::MainWindowLayout();
  const fendrel::main_controls::Name<> lists[] = {fendrel::main_controls::kCategories,
                                                  fendrel::main_controls::kEngines,
                                                  fendrel::main_controls::kKeywords};
  for (const fendrel::main_controls::Name<> name : lists) {
    HWND combo = ControlOf(main, layout, name);
    if (combo == nullptr) continue;
    if (name != fendrel::main_controls::kKeywords) Print(std::string(name) + "=" + TextOf(combo));
    Print(std::string(name) + ".items=" + ComboItems(combo));
  }
  return 0;
}

struct BoxParts {
  std::string text;
  std::vector<HWND> buttons;
};

BOOL CALLBACK CollectBoxPart(HWND window, LPARAM context) {
  auto* parts = reinterpret_cast<BoxParts*>(context);
  const std::string window_class = ClassOf(window);
  if (window_class == "Button") {
    parts->buttons.push_back(window);
  } else if (window_class == "Static" && GetDlgCtrlID(window) == 0xFFFF) {
    parts->text = TextOf(window);
  }
  return TRUE;
}

int Box(double seconds, const std::string& answer) {
  HWND box = WaitShown(L"#32770", L"", seconds);
  if (box == nullptr) return 1;
  BoxParts parts;
  EnumChildWindows(box, &CollectBoxPart, reinterpret_cast<LPARAM>(&parts));
  if (answer.empty()) {
    Put("box", "caption", TextOf(box));
    Put("box", "window", std::to_string(reinterpret_cast<std::uintptr_t>(box)));
    Put("box", "text", parts.text);
    for (HWND button : parts.buttons) Put("box", "button", TextOf(button));
    return 0;
  }
  for (HWND button : parts.buttons) {
    if (TextOf(button) == answer) {
      PostMessageW(button, BM_CLICK, 0, 0);
      return 0;
    }
  }
  return 1;
}

// IID_IAccessible, spelt out: the import library's symbol is a thunk's address.
constexpr IID kAccessibleId = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

std::string Spoken(BSTR text) {
  std::string narrow = text != nullptr ? Narrow(std::wstring(text, SysStringLen(text))) : "";
  SysFreeString(text);
  return narrow;
}

int Names(const std::wstring& caption) {
  HWND root = MainOf(caption);
  if (root == nullptr) return 1;
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const auto& layout = LayoutOf(caption);
  for (const auto& control : layout.controls) {
    HWND window = ControlOf(root, layout, control.name);
    IAccessible* object = nullptr;
    if (window == nullptr ||
        FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, kAccessibleId,
                                          reinterpret_cast<void**>(&object)))) {
      continue;
    }
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT role{};
    BSTR name = nullptr;
    BSTR description = nullptr;
    object->get_accRole(self, &role);
    object->get_accName(self, &name);
    object->get_accDescription(self, &description);
    object->Release();
    const std::string key = layout.name + "." + control.name;
    Put(key, "role", role.vt == VT_I4 ? std::to_string(role.lVal) : "?");
    Put(key, "name", Spoken(name));
    Put(key, "description", Spoken(description));
  }
  return 0;
}

// Waits are stretched by FENDREL_WAIT_SCALE, for a slower machine or an
// emulated program.
double SecondsArg(int argc, wchar_t** argv, int at, double otherwise) {
  const double seconds = argc > at ? std::wcstod(argv[at], nullptr) : otherwise;
  const wchar_t* scale = _wgetenv(L"FENDREL_WAIT_SCALE");
  const double factor = scale != nullptr ? std::wcstod(scale, nullptr) : 1;
  return factor > 1 ? seconds * factor : seconds;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  if (argc < 2) return 2;
  const std::wstring command = argv[1];
  const std::wstring caption = argc > 2 ? argv[2] : L"";
  int status = 2;
  if (command == L"wait" && argc > 2) {
    status = WaitShown(L"FendrelWindow", caption, SecondsArg(argc, argv, 3, 15)) ? 0 : 1;
  } else if (command == L"gone" && argc > 2) {
    const ULONGLONG end =
        GetTickCount64() + static_cast<ULONGLONG>(SecondsArg(argc, argv, 3, 10) * 1000);
    status = 1;
    while (GetTickCount64() <= end) {
      if (MainOf(caption) == nullptr) {
        status = 0;
        break;
      }
      Sleep(50);
    }
  } else if (command == L"state") {
    status = State();
  } else if (command == L"foreground") {
    // Which of several programs' windows of one caption is in front.
    HWND window = GetForegroundWindow();
    RECT place{};
    status = window != nullptr && GetWindowRect(window, &place) ? 0 : 1;
    if (status == 0) {
      Put("window", "caption", TextOf(window));
      Put("window", "rect", std::to_string(place.left) + " " + std::to_string(place.top) + " " +
                                std::to_string(place.right - place.left) + " " +
                                std::to_string(place.bottom - place.top));
    }
  } else if (command == L"dump" && argc > 2) {
    status = Dump(caption);
  } else if (command == L"click" && argc > 3) {
    HWND root = MainOf(caption);
    HWND button = root ? ControlOf(root, LayoutOf(caption), Narrow(argv[3])) : nullptr;
    status = button != nullptr && PostMessageW(button, BM_CLICK, 0, 0) ? 0 : 1;
  } else if (command == L"close" && argc > 2) {
    HWND root = MainOf(caption);
    status = root != nullptr && PostMessageW(root, WM_CLOSE, 0, 0) ? 0 : 1;
  } else if (command == L"close-class" && argc > 2) {
    // Any program's top-level windows of that class (a browser's frame).
    status = 1;
    for (int tries = 0; tries < 50; ++tries) {
      HWND window = FindWindowW(argv[2], nullptr);
      if (window == nullptr || !IsWindowVisible(window)) {
        status = 0;
        break;
      }
      PostMessageW(window, WM_CLOSE, 0, 0);
      Sleep(100);
    }
  } else if (command == L"double-click") {
    Put("double_click", "time", std::to_string(GetDoubleClickTime()));
    Put("double_click", "size", std::to_string(GetSystemMetrics(SM_CXDOUBLECLK)) + " " +
                                    std::to_string(GetSystemMetrics(SM_CYDOUBLECLK)));
    status = 0;
  } else if (command == L"names" && argc > 2) {
    status = Names(caption);
  } else if (command == L"box") {
    status = Box(SecondsArg(argc, argv, 2, 10), "");
  } else if (command == L"answer" && argc > 2) {
    status = Box(SecondsArg(argc, argv, 3, 10), Narrow(argv[2]));
  }
  std::fflush(stdout);
  return status;
}
