#include <cstdlib>
#include <memory>
#include <optional>

#include "tests/controls/ToolkitConformance.h"
#include "tests/win32ui/ToolkitTestSupport.h"

// After windows.h, which it needs.
#include <oleacc.h>

namespace fendrel::ui::win32::test {

namespace {

// IID_IAccessible, spelt out: the import library's symbol is a thunk's address.
constexpr IID kAccessibleId = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

std::string Taken(BSTR text) {
  std::string narrow =
      text != nullptr ? platform::win32::Narrow(std::wstring(text, SysStringLen(text))) : "";
  SysFreeString(text);
  return narrow;
}

// As a screen reader asks: the control window's accessible object.
conformance::Spoken SpokenOf(HWND control) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  IAccessible* object = nullptr;
  if (control == nullptr ||
      FAILED(AccessibleObjectFromWindow(control, OBJID_CLIENT, kAccessibleId,
                                        reinterpret_cast<void**>(&object)))) {
    return {"(no accessible object)", ""};
  }
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  BSTR description = nullptr;
  object->get_accName(self, &name);
  object->get_accDescription(self, &description);
  object->Release();
  return {Taken(name), Taken(description)};
}

conformance::ToolkitHarness Win32Harness() {
  return {
      "win32",
      [] { return std::make_unique<Win32Toolkit>(); },
      [](Toolkit& toolkit) { Pump(dynamic_cast<Win32Toolkit&>(toolkit), 100ms); },
      // The button's own way of being clicked: a press and release of the
      // mouse button over it.
      [](Toolkit&, BuiltWindow& window, const std::string& button) {
        SendMessageW(Win32Of(window).ControlHandle(button), BM_CLICK, 0, 0);
      },
      // The minimize command of the window's system menu, as its frame gives it.
      [](Toolkit& toolkit, Window& window) {
        HWND handle = dynamic_cast<TopLevelWindow&>(window).Handle();
        PostMessageW(handle, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        return PumpUntil(dynamic_cast<Win32Toolkit&>(toolkit),
                         [handle] { return IsIconic(handle) != FALSE; });
      },
      // Real input: a click on the drop-down button, the pointer over the
      // line, then Escape.
      [](Toolkit& toolkit, BuiltWindow& window, const std::string& list, int passed_over) {
        auto& win32 = dynamic_cast<Win32Toolkit&>(toolkit);
        HWND combo = Win32Of(window).ControlHandle(list);
        Click(DropButton(combo));
        if (!PumpUntil(win32, [combo] { return ListOpen(combo); })) return false;
        MovePointer(ListLine(combo, passed_over));
        HWND lines = ComboList(combo);
        const bool passed = PumpUntil(
            win32, [&] { return SendMessageW(lines, LB_GETCURSEL, 0, 0) == passed_over; });
        PressKey(VK_ESCAPE);
        return PumpUntil(win32, [combo] { return !ListOpen(combo); }) && passed;
      },
      [](Toolkit&, Window& window) {
        return IsIconic(dynamic_cast<TopLevelWindow&>(window).Handle()) != FALSE;
      },
      [](Toolkit&, BuiltWindow& window, const std::string& control) {
        return SpokenOf(Win32Of(window).ControlHandle(control));
      },
      // The screen's logical dots per inch, as a program aware of them gets them.
      [](Toolkit&, Window&) {
        HDC screen = GetDC(nullptr);
        const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
        ReleaseDC(nullptr, screen);
        return static_cast<double>(dpi) / kDesignDpi;
      },
      // Counted from the last of its siblings, the one at the back.
      [](Toolkit&, BuiltWindow& window, const std::string& control) {
        HWND handle = Win32Of(window).ControlHandle(control);
        if (handle == nullptr) return -1;
        int place = 0;
        for (HWND at = GetWindow(handle, GW_HWNDLAST); at != handle;
             at = GetWindow(at, GW_HWNDPREV)) {
          if (at == nullptr) return -1;
          ++place;
        }
        return place;
      },
      // What the list is given to paint with when it asks its box, as it
      // does for each paint, and the font it was given.
      [](Toolkit& toolkit, BuiltWindow& window,
         const std::string& list) -> std::optional<conformance::ListLook> {
        auto& win32 = dynamic_cast<Win32Toolkit&>(toolkit);
        HWND combo = Win32Of(window).ControlHandle(list);
        SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
        if (!PumpUntil(win32, [combo] { return ListOpen(combo); })) return std::nullopt;
        HWND lines = ComboList(combo);
        HDC dc = GetDC(lines);
        const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(combo, WM_CTLCOLORLISTBOX,
                                                                 reinterpret_cast<WPARAM>(dc),
                                                                 reinterpret_cast<LPARAM>(lines)));
        LOGBRUSH painted{};
        GetObjectW(brush, sizeof(painted), &painted);
        const COLORREF text = GetTextColor(dc);
        ReleaseDC(lines, dc);
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(lines, WM_GETFONT, 0, 0)), sizeof(font),
                   &font);
        SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
        PumpUntil(win32, [combo] { return !ListOpen(combo); });
        const auto rgb = [](COLORREF c) { return Rgb{GetRValue(c), GetGValue(c), GetBValue(c)}; };
        return conformance::ListLook{rgb(painted.lbColor), rgb(text),
                                     static_cast<int>(std::abs(font.lfHeight))};
      },
  };
}

}  // namespace

using conformance::ToolkitConformance;

INSTANTIATE_TEST_SUITE_P(Win32, ToolkitConformance, ::testing::Values(Win32Harness()),
                         conformance::HarnessName);

}  // namespace fendrel::ui::win32::test
