#include <string>
#include <vector>

#include "tests/win32ui/ToolkitTestSupport.h"
#include "ui/edit/EditLayout.h"
#include "ui/setup/SetupLayout.h"

namespace fendrel::ui::win32::test {

namespace {

class Hover : public ToolkitTest {
 protected:
  // Moves the real pointer and waits for the window's report.
  std::string NameReportedAt(POINT screen) {
    const std::size_t before = reports_.size();
    MovePointer(screen);
    PumpUntil([&] { return reports_.size() > before; }, 1500ms);
    return reports_.size() > before ? reports_.back() : std::string("(nothing reported)");
  }
  // Starts watching with the pointer away from the window, so that the
  // first move is a move wherever an earlier test left the pointer.
  void Watch(BuiltWindow& window) {
    MovePointer(POINT{2, GetSystemMetrics(SM_CYSCREEN) - 2});
    Pump();
    window.OnHover([this](const std::string& name) { reports_.push_back(name); });
  }

  std::vector<std::string> reports_;
};

// The point a few pixels inside a control's top left corner.
POINT Inside(HWND control, int dx = 4, int dy = 4) {
  const RECT rect = ScreenRect(control);
  return POINT{rect.left + dx, rect.top + dy};
}

TEST_F(Hover, NamesTheControlUnderThePointerDisabledFramesTabsAndImagesIncluded) {
  Win32BuiltWindow& setup = BuildShown(SetupWindowLayout());
  setup.Get(setup_controls::kTabs).SetCurrent(1);
  Watch(setup);
  Pump();

  HWND check = HandleOf(setup, setup_controls::kUnused1);
  ASSERT_FALSE(IsWindowEnabled(check));
  EXPECT_EQ(NameReportedAt(Middle(ScreenRect(check))), setup_controls::kUnused1);
  EXPECT_EQ(NameReportedAt(Middle(ScreenRect(HandleOf(setup, setup_controls::kOnTop)))),
            setup_controls::kOnTop);
  // Inside the frame, beside the drum.
  EXPECT_EQ(NameReportedAt(Inside(HandleOf(setup, setup_controls::kHistoryFrame), 6, 30)),
            setup_controls::kHistoryFrame);
  EXPECT_EQ(NameReportedAt(Middle(ScreenRect(HandleOf(setup, setup_controls::kDrumGlowing)))),
            setup_controls::kDrumGlowing);
  // The tab row, and the page below it where no control is.
  const RECT tabs = ScreenRect(HandleOf(setup, setup_controls::kTabs));
  EXPECT_EQ(NameReportedAt(POINT{tabs.right - 10, tabs.top + 8}), setup_controls::kTabs);
  EXPECT_EQ(NameReportedAt(Middle(ScreenRect(HandleOf(setup, setup_controls::kDone)))),
            setup_controls::kDone);
  EXPECT_EQ(NameReportedAt(POINT{tabs.left + 6, tabs.bottom - 6}), setup_controls::kTabs);
  // Beside Done, where the window itself shows.
  const RECT done = ScreenRect(HandleOf(setup, setup_controls::kDone));
  EXPECT_EQ(NameReportedAt(POINT{done.right + 4, done.top + 4}), "setup");

  Win32BuiltWindow& edit = BuildShown(EditWindowLayout());
  Watch(edit);
  EXPECT_EQ(NameReportedAt(Middle(ScreenRect(HandleOf(edit, edit_controls::kLogo)))),
            edit_controls::kLogo);
  EXPECT_EQ(NameReportedAt(Middle(ScreenRect(HandleOf(edit, edit_controls::kHomeCaption)))),
            edit_controls::kHomeCaption);
  EXPECT_EQ(NameReportedAt(Inside(HandleOf(edit, edit_controls::kPanel), 3, 3)),
            edit_controls::kPanel);
}

TEST_F(Hover, ReportsOnlyChanges) {
  Win32BuiltWindow& edit = BuildShown(EditWindowLayout());
  Watch(edit);
  const RECT box = ScreenRect(HandleOf(edit, edit_controls::kName));
  EXPECT_EQ(NameReportedAt(POINT{box.left + 3, box.top + 3}), edit_controls::kName);
  for (int x = box.left + 5; x < box.right - 3; x += 6) MovePointer(POINT{x, box.top + 5});
  Pump(300ms);
  EXPECT_EQ(reports_, (std::vector<std::string>{edit_controls::kName}));
  // Over the combo box's own edit field the combo box is named.
  Win32BuiltWindow& setup = BuildShown(SetupWindowLayout());
  setup.Get(setup_controls::kTabs).SetCurrent(0);
  Watch(setup);
  Pump();
  EXPECT_EQ(NameReportedAt(Inside(HandleOf(setup, setup_controls::kStartupBox), 6, 6)),
            setup_controls::kStartupBox);
}

}  // namespace

}  // namespace fendrel::ui::win32::test
