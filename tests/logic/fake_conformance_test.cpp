// The cases every toolkit passes, run on the toolkit the logic tests use, so
// that what the logic tests show holds for the real toolkits too.

#include <cmath>
#include <memory>
#include <optional>

#include "FakeToolkit.h"
#include "support/WindowTestSupport.h"
#include "tests/controls/ToolkitConformance.h"

namespace fendrel::testing {
namespace {

// The toolkit keeps references to its seams; they outlive every case.
ScriptedPrompt& Prompt() {
  // Made at the first call and shared by the cases that follow, so state left in it by one case
  // carries over to the next.
  static ScriptedPrompt prompt;
  return prompt;
}
ScriptedFileDialog& Files() {
  static ScriptedFileDialog files;
  return files;
}

ui::conformance::ToolkitHarness FakeHarness() {
  // The entries are matched by position, so their order has to follow the harness's members. The
  // casts to references throw if a toolkit or control of another sort is passed in.
  return {
      "fake",
      [] { return std::make_unique<FakeToolkit>(Prompt(), Files()); },
      [](ui::Toolkit& toolkit) {
        auto& fake = dynamic_cast<FakeToolkit&>(toolkit);
        // Disposed windows are destroyed before the posted tasks run. A task posted by one of
        // those tasks waits for the next turn.
        fake.Flush();
        fake.RunPosted();
      },
      [](ui::Toolkit&, ui::BuiltWindow& window, const std::string& button) {
        // The result is dropped: a click on a button out of reach simply does nothing.
        dynamic_cast<FakeButton&>(*window.Find(button)).UserClick();
      },
      [](ui::Toolkit&, ui::Window& window) {
        auto& fake = dynamic_cast<FakeWindow&>(window);
        fake.UserMinimize();
        return fake.IsMinimized();
      },
      [](ui::Toolkit&, ui::BuiltWindow& window, const std::string& list, int passed_over) {
        // A line out of range or a list out of reach throws, so true is returned only after a
        // dismissal that was possible.
        dynamic_cast<FakeDropList&>(*window.Find(list)).UserDismiss(passed_over);
        return true;
      },
      [](ui::Toolkit&, ui::Window& window) {
        return dynamic_cast<FakeWindow&>(window).IsMinimized();
      },
      [](ui::Toolkit&, ui::BuiltWindow& window, const std::string& control) {
        auto& fake = dynamic_cast<FakeControl&>(*window.Find(control));
        return ui::conformance::Spoken{fake.AccessibleName(), fake.AccessibleDescription()};
      },
      [](ui::Toolkit& toolkit, ui::Window&) {
        // The scale belongs to the whole toolkit, so the window asked about makes no difference.
        return dynamic_cast<FakeToolkit&>(toolkit).dpi_scale;
      },
      [](ui::Toolkit&, ui::BuiltWindow& window, const std::string& control) {
        return dynamic_cast<FakeWindow&>(window).StackPlace(control);
      },
      // Its lists show what their boxes were described with.
      [](ui::Toolkit& toolkit, ui::BuiltWindow& window,
         const std::string& list) -> std::optional<ui::conformance::ListLook> {
        const ui::ControlLayout& layout = dynamic_cast<FakeControl&>(*window.Find(list)).Layout();
        // Both colours must be described; with only one there is no look to compare.
        if (!layout.background || !layout.foreground) return std::nullopt;
        const double scale = dynamic_cast<FakeToolkit&>(toolkit).dpi_scale;
        // Points become pixels at 96 to the inch, 72 points to the inch, then scaled and rounded:
        // 9 points give 12 pixels at scale 1.0 and 18 at 1.5.
        return ui::conformance::ListLook{
            *layout.background, *layout.foreground,
            static_cast<int>(std::lround(layout.font.points * 96 / 72 * scale))};
      },
  };
}

}  // namespace

using ui::conformance::ToolkitConformance;
INSTANTIATE_TEST_SUITE_P(Fake, ToolkitConformance, ::testing::Values(FakeHarness()),
                         ui::conformance::HarnessName);

}  // namespace fendrel::testing
