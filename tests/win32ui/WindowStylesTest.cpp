// The windows' frames, places and sizes as the system sees them.

#include "tests/win32ui/ToolkitTestSupport.h"
#include "ui/edit/EditLayout.h"
#include "ui/main/MainLayout.h"
#include "ui/setup/SetupLayout.h"
#include "ui/win32/Units.h"

namespace fendrel::ui::win32::test {

namespace {

using WindowStyles = ToolkitTest;

LONG Style(HWND window) { return GetWindowLongW(window, GWL_STYLE); }
LONG ExStyle(HWND window) { return GetWindowLongW(window, GWL_EXSTYLE); }

TEST_F(WindowStyles, TheStripHasAFixedBorderAMinimizeBoxAndNoMaximizeBox) {
  HWND main = Build(MainWindowLayout()).Handle();
  EXPECT_TRUE(Style(main) & WS_CAPTION);
  EXPECT_TRUE(Style(main) & WS_SYSMENU);
  EXPECT_TRUE(Style(main) & WS_MINIMIZEBOX);
  EXPECT_FALSE(Style(main) & WS_MAXIMIZEBOX);
  EXPECT_FALSE(Style(main) & WS_THICKFRAME);
  // In the task bar: no owner, no tool window.
  EXPECT_EQ(GetWindow(main, GW_OWNER), nullptr);
  EXPECT_FALSE(ExStyle(main) & WS_EX_TOOLWINDOW);
}

TEST_F(WindowStyles, ToolDialogsHaveADialogFrameNoControlBoxAndAnOwner) {
  Win32BuiltWindow& main = Build(MainWindowLayout());
  for (const WindowLayout* layout : {&SetupWindowLayout(), &EditWindowLayout()}) {
    SCOPED_TRACE(layout->name);
    Win32BuiltWindow& dialog = Build(*layout);
    HWND window = dialog.Handle();
    EXPECT_TRUE(Style(window) & WS_CAPTION);
    EXPECT_TRUE(ExStyle(window) & WS_EX_DLGMODALFRAME);
    EXPECT_FALSE(Style(window) & (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
    // Owned from the start, so never in the task bar.
    EXPECT_NE(GetWindow(window, GW_OWNER), nullptr);
    dialog.Frame().SetOwner(&main.Frame());
    EXPECT_EQ(GetWindow(window, GW_OWNER), main.Handle());
  }
}

// The designed client areas, in pixels of 15 twips at 96 dots per inch and
// scaled at others; the setup window and the editor open at their designed
// places.
TEST_F(WindowStyles, ClientAreasAndPlacesAreTheDesignedOnes) {
  struct Case {
    const WindowLayout* layout;
    RECT client;  // on the screen
    bool placed;
  };
  const Case cases[] = {
      {&MainWindowLayout(), {0, 0, 207, 96}, false},
      {&SetupWindowLayout(), {259, 298, 259 + 332, 298 + 247}, true},
      {&EditWindowLayout(), {103, 334, 103 + 315, 334 + 247}, true},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(expected.layout->name);
    HWND window = BuildShown(*expected.layout).Handle();
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, AtDpi(expected.client.right - expected.client.left));
    EXPECT_EQ(client.bottom, AtDpi(expected.client.bottom - expected.client.top));
    if (expected.placed) {
      POINT corner{0, 0};
      ClientToScreen(window, &corner);
      EXPECT_EQ(corner.x, AtDpi(expected.client.left));
      EXPECT_EQ(corner.y, AtDpi(expected.client.top));
    }
  }
}

TEST_F(WindowStyles, TheStripTakesItsOuterSizeAndStaysOnTopAsTheSystemSeesIt) {
  Win32BuiltWindow& main = BuildShown(MainWindowLayout());
  HWND window = main.Handle();
  main.Frame().SetOuterSize(213, 100);
  RECT outer{};
  GetWindowRect(window, &outer);
  RECT client{};
  GetClientRect(window, &client);
  if (SystemDpi() == kDesignDpi) {
    EXPECT_EQ(outer.right - outer.left, 213);
    EXPECT_EQ(outer.bottom - outer.top, 100);
  }
  // The designed 207 pixels of controls fit the client area exactly, 1.5
  // times as many at 144 dots per inch; so does the height under the frame.
  EXPECT_EQ(client.right, AtDpi(207));
  RECT designed_frame{0, 0, 0, 0};
  AdjustForDpi(designed_frame, Style(window), ExStyle(window), kDesignDpi);
  EXPECT_EQ(client.bottom, AtDpi(100 - (designed_frame.bottom - designed_frame.top)));

  main.Frame().SetOnTop(true);
  EXPECT_TRUE(ExStyle(window) & WS_EX_TOPMOST);
  Win32BuiltWindow& other = BuildShown(SetupWindowLayout());
  EXPECT_TRUE(ExStyle(window) & WS_EX_TOPMOST);
  EXPECT_FALSE(ExStyle(other.Handle()) & WS_EX_TOPMOST);
  main.Frame().SetOnTop(false);
  EXPECT_FALSE(ExStyle(window) & WS_EX_TOPMOST);
}

// The setup window, owned by the strip and hidden by Done, is still there
// when the strip's activation puts it on top.
TEST_F(WindowStyles, TheStripGoesOnTopOverTheHiddenWindowsItOwns) {
  Win32BuiltWindow& main = BuildShown(MainWindowLayout());
  Win32BuiltWindow& setup = BuildShown(SetupWindowLayout());
  setup.Frame().SetOwner(&main.Frame());
  setup.Frame().Hide();
  main.Frame().SetOnTop(true);
  EXPECT_TRUE(ExStyle(main.Handle()) & WS_EX_TOPMOST);
  EXPECT_EQ(GetWindow(setup.Handle(), GW_OWNER), main.Handle());
  main.Frame().SetOnTop(false);
  EXPECT_FALSE(ExStyle(main.Handle()) & WS_EX_TOPMOST);
}

// A closed drop-down box is as tall as designed: the system makes a combo box
// as tall as its field and edge, and the field is set to fit.
TEST_F(WindowStyles, ClosedDropDownBoxesHaveTheirDesignedHeight) {
  struct Case {
    const WindowLayout* layout;
    std::string control;
    int height;
  };
  const Case cases[] = {
      {&MainWindowLayout(), main_controls::kCategories, 23},
      {&MainWindowLayout(), main_controls::kEngines, 23},
      {&MainWindowLayout(), main_controls::kKeywords, 24},
      {&SetupWindowLayout(), setup_controls::kStartupBox, 21},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(expected.control);
    const ControlLayout* described = expected.layout->Find(expected.control);
    ASSERT_NE(described, nullptr);
    ASSERT_EQ(described->rect.height / kTwipsPerPixel, expected.height);
    Win32BuiltWindow& window = Build(*expected.layout);
    const RECT box = ScreenRect(HandleOf(window, expected.control));
    EXPECT_EQ(box.bottom - box.top, Pixels(described->rect.height, SystemDpi()));
  }
}

// Controls sit in their containers: frames and panels hold theirs, and a tab
// page's controls show only while their page is in front.
TEST_F(WindowStyles, ControlsLiveInTheirContainersAndPages) {
  Win32BuiltWindow& setup = BuildShown(SetupWindowLayout());
  const auto parent_of = [&](setup_controls::Name<> name) {
    return GetParent(HandleOf(setup, name));
  };
  EXPECT_EQ(parent_of(setup_controls::kExplorer), HandleOf(setup, setup_controls::kBrowserFrame));
  EXPECT_EQ(parent_of(setup_controls::kOnTop), HandleOf(setup, setup_controls::kOptionsFrame));
  EXPECT_EQ(parent_of(setup_controls::kEngineList), HandleOf(setup, setup_controls::kEnginesPanel));
  EXPECT_EQ(parent_of(setup_controls::kDone), setup.Handle());

  // Option1 lies 420, 315 twips into its frame.
  POINT frame{0, 0};
  POINT option{0, 0};
  ClientToScreen(HandleOf(setup, setup_controls::kBrowserFrame), &frame);
  MapWindowPoints(HandleOf(setup, setup_controls::kExplorer), nullptr, &option, 1);
  EXPECT_EQ(option.x - frame.x, 28);
  EXPECT_EQ(option.y - frame.y, 21);

  auto& tabs = setup.Get(setup_controls::kTabs);
  struct Page {
    int page;
    setup_controls::Name<> shown;
    setup_controls::Name<> hidden;
  };
  for (const Page& page : {Page{0, setup_controls::kEngineList, setup_controls::kBrowserFrame},
                           Page{1, setup_controls::kUnused1, setup_controls::kAboutLogo},
                           Page{2, setup_controls::kVersionText, setup_controls::kStartupBox}}) {
    tabs.SetCurrent(page.page);
    EXPECT_TRUE(IsWindowVisible(HandleOf(setup, page.shown))) << page.shown;
    EXPECT_FALSE(IsWindowVisible(HandleOf(setup, page.hidden))) << page.hidden;
  }
  // A page control is placed from the tab control's corner, tab row included.
  POINT tab_corner{0, 0};
  POINT picture{0, 0};
  ClientToScreen(HandleOf(setup, setup_controls::kTabs), &tab_corner);
  MapWindowPoints(HandleOf(setup, setup_controls::kBanner), nullptr, &picture, 1);
  EXPECT_EQ(picture.x - tab_corner.x, 7);
  EXPECT_EQ(picture.y - tab_corner.y, 42);
}

}  // namespace

}  // namespace fendrel::ui::win32::test
