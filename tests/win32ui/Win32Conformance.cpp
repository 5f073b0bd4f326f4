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
  };
}

}  // namespace

using conformance::ToolkitConformance;

INSTANTIATE_TEST_SUITE_P(Win32, ToolkitConformance, testing::Values(Win32Harness()),
                         conformance::HarnessName);

}  // namespace fendrel::ui::win32::test
