#include <memory>

#include "tests/controls/ToolkitConformance.h"
#include "tests/win32ui/ToolkitTestSupport.h"

namespace fendrel::ui::win32::test {

namespace {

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
  };
}

}  // namespace

using conformance::ToolkitConformance;

INSTANTIATE_TEST_SUITE_P(Win32, ToolkitConformance, ::testing::Values(Win32Harness()),
                         conformance::HarnessName);

}  // namespace fendrel::ui::win32::test
