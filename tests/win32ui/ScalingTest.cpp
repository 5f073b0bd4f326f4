// The windows at the display's dots per inch: texts whole in their controls,
// and a window moved to a monitor of other dots per inch laid out anew.

#include <map>

#include "tests/win32ui/ToolkitTestSupport.h"
#include "ui/edit/EditLayout.h"
#include "ui/main/MainLayout.h"
#include "ui/setup/SetupLayout.h"
#include "ui/win32/Units.h"

namespace fendrel::ui::win32::test {

namespace {

using Scaling = ToolkitTest;

// The room a text needs in the control's font, broken into lines at `width`
// as a static control breaks them.
SIZE TextRoom(HWND control, const std::string& text, int width) {
  HDC dc = GetDC(control);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  const std::wstring wide = platform::win32::Widen(text);
  RECT box{0, 0, width, 0};
  DrawTextW(dc, wide.c_str(), -1, &box, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  return SIZE{box.right, box.bottom};
}

SIZE ClientSize(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return SIZE{client.right, client.bottom};
}

struct Shown {
  const WindowLayout* layout;
  std::string_view help_bar;
};

// The designed client area at the window's scale; every help text of a
// window whole in its help bar, and every caption whole in its label, button,
// check box or option button: at 144 dots per inch with unscaled controls
// the strip's help bar showed the upper half of its line.
TEST_F(Scaling, TextsShowWholeInTheirControls) {
  const Shown windows[] = {
      {&MainWindowLayout(), main_controls::kHelpBar.text},
      {&SetupWindowLayout(), setup_controls::kHelpBar.text},
      {&EditWindowLayout(), edit_controls::kHelpBar.text},
  };
  for (const Shown& shown : windows) {
    Win32BuiltWindow& window = Build(*shown.layout);
    EXPECT_EQ(ClientSize(window.Handle()).cx, Pixels(shown.layout->client.width, window.Dpi()));
    EXPECT_EQ(ClientSize(window.Handle()).cy, Pixels(shown.layout->client.height, window.Dpi()));
    HWND bar = HandleOf(window, shown.help_bar);
    const SIZE bar_room = ClientSize(bar);
    for (const ControlLayout& control : shown.layout->controls) {
      if (control.help.empty()) continue;
      const SIZE needed = TextRoom(bar, control.help, bar_room.cx);
      EXPECT_LE(needed.cy, bar_room.cy) << shown.layout->name << ": " << control.help;
    }
    for (const ControlLayout& control : shown.layout->controls) {
      if (control.caption.empty() || !control.visible) continue;
      HWND handle = HandleOf(window, control.name);
      const SIZE room = ClientSize(handle);
      switch (control.kind) {
        case Kind::Label: {
          const SIZE needed = TextRoom(handle, control.caption, room.cx);
          EXPECT_LE(needed.cy, room.cy) << control.name << ": " << control.caption;
          break;
        }
        case Kind::PushButton: {
          const SIZE needed = TextRoom(handle, control.caption, 0x7FFF);
          EXPECT_LE(needed.cx, room.cx - AtDpi(4)) << control.name << ": " << control.caption;
          EXPECT_LE(needed.cy, room.cy - AtDpi(4)) << control.name << ": " << control.caption;
          break;
        }
        case Kind::CheckBox:
        case Kind::OptionButton: {
          // The box and its gap before the caption.
          const int box = MetricForDpi(SM_CXMENUCHECK, window.Dpi()) + AtDpi(4);
          const SIZE needed = TextRoom(handle, control.caption, 0x7FFF);
          EXPECT_LE(needed.cx, room.cx - box) << control.name << ": " << control.caption;
          EXPECT_LE(needed.cy, room.cy) << control.name << ": " << control.caption;
          break;
        }
        default:
          break;
      }
    }
  }
}

// Each control's place in the window's client area, and the font's height.
std::map<std::string, RECT> Places(Win32BuiltWindow& window, const WindowLayout& layout) {
  std::map<std::string, RECT> places;
  for (const ControlLayout& control : layout.controls) {
    HWND handle = window.ControlHandle(control.name);
    if (handle == nullptr) continue;
    RECT place{};
    GetWindowRect(handle, &place);
    MapWindowPoints(nullptr, window.Handle(), reinterpret_cast<POINT*>(&place), 2);
    places[control.name] = place;
  }
  return places;
}

int FontHeightOf(HWND control) {
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof(font), &font);
  return font.lfHeight;
}

// What the system does when a window goes to a monitor of other dots per
// inch: it suggests a rectangle and sends WM_DPICHANGED. The suggestion
// holds the client area in the window's frame as it is drawn now (Wine
// draws frames at the system's dots per inch whatever the message says).
void MoveToMonitorOf(HWND window, int dpi, SIZE client) {
  RECT suggested{};
  GetWindowRect(window, &suggested);
  const SIZE now = ClientSize(window);
  suggested.right += client.cx - now.cx;
  suggested.bottom += client.cy - now.cy;
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
}

// Twice the dots per inch: the client area, every control outside a tab page
// and the fonts double, the suggested rectangle is taken; back again, every
// control is where it was to the pixel.
TEST_F(Scaling, AWindowMovedToAMonitorOfOtherDpiIsLaidOutForIt) {
  for (const WindowLayout* layout : {&MainWindowLayout(), &SetupWindowLayout()}) {
    SCOPED_TRACE(layout->name);
    Win32BuiltWindow& window = Build(*layout);
    HWND root = window.Handle();
    const int dpi = window.Dpi();
    ASSERT_EQ(dpi, SystemDpi());
    const std::map<std::string, RECT> before = Places(window, *layout);
    const SIZE client_before = ClientSize(root);
    const int font_before = FontHeightOf(window.ControlHandle(layout->controls.front().name));
    RECT outer_before{};
    GetWindowRect(root, &outer_before);

    const int doubled = 2 * dpi;
    const SIZE client{Pixels(layout->client.width, doubled), Pixels(layout->client.height, doubled)};
    MoveToMonitorOf(root, doubled, client);
    RECT outer_now{};
    GetWindowRect(root, &outer_now);
    EXPECT_EQ(outer_now.left, outer_before.left);
    EXPECT_EQ(outer_now.top, outer_before.top);
    EXPECT_EQ(ClientSize(root).cx, client.cx);
    EXPECT_EQ(ClientSize(root).cy, client.cy);
    EXPECT_EQ(window.Frame().DpiScale(), 2.0 * dpi / kDesignDpi);
    const std::map<std::string, RECT> after = Places(window, *layout);
    for (const ControlLayout& control : layout->controls) {
      if (!control.container.empty() || control.kind == Kind::DropList ||
          control.kind == Kind::KeywordBox || control.kind == Kind::ChoiceBox ||
          control.kind == Kind::Picture) {
        continue;  // placed from their container; combo boxes and pictures take their own height
      }
      const RECT designed = PixelRectOf(control.rect, doubled);
      const RECT& place = after.at(control.name);
      EXPECT_EQ(place.left, designed.left) << control.name;
      EXPECT_EQ(place.top, designed.top) << control.name;
      EXPECT_EQ(place.right, designed.right) << control.name;
      EXPECT_EQ(place.bottom, designed.bottom) << control.name;
    }
    EXPECT_EQ(FontHeightOf(window.ControlHandle(layout->controls.front().name)),
              FontHeight(layout->controls.front().font.points > 0
                             ? layout->controls.front().font.points
                             : layout->font.points,
                         doubled));

    MoveToMonitorOf(root, dpi, client_before);
    EXPECT_EQ(ClientSize(root).cx, client_before.cx);
    EXPECT_EQ(ClientSize(root).cy, client_before.cy);
    EXPECT_EQ(FontHeightOf(window.ControlHandle(layout->controls.front().name)), font_before);
    const std::map<std::string, RECT> back = Places(window, *layout);
    for (const auto& [name, place] : before) {
      const RECT& now = back.at(name);
      EXPECT_TRUE(EqualRect(&now, &place))
          << name << " was " << place.left << "," << place.top << "," << place.right << ","
          << place.bottom << " is " << now.left << "," << now.top << "," << now.right << ","
          << now.bottom;
    }
  }
}

}  // namespace

}  // namespace fendrel::ui::win32::test
