// Pictures and colours as the windows paint them.

#include <algorithm>

#include "tests/win32ui/ToolkitTestSupport.h"
#include "ui/edit/EditLayout.h"
#include "ui/main/MainLayout.h"
#include "ui/setup/SetupLayout.h"

namespace fendrel::ui::win32::test {

namespace {

using Pictures = ToolkitTest;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// LoadPicture is given its path as a narrow string, while the test folder works with wide ones.
std::string Utf8(const std::wstring& text) { return platform::win32::Narrow(text); }

// A client rectangle starts at 0,0, so its right and bottom values are the width and height.
SIZE ClientSize(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return SIZE{client.right, client.bottom};
}

TEST_F(Pictures, TheDesignedPicturesAreDrawn) {
  Win32BuiltWindow& main = BuildShown(MainWindowLayout());
  // The system colour of a button's surface. Pixels of any other colour are counted as picture,
  // and a few of them belong to the button's edge.
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  for (const auto name : {main_controls::kQuit, main_controls::kSetup, main_controls::kAdvanced,
                          main_controls::kSearch}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(main.Get(name).HasPicture());
    const Capture button(HandleOf(main, name));
    // Beyond the edge, most of a 22-pixel picture (scaled with the window)
    // differs from the face.
    const int picture = button.Width() * button.Height() - button.Count(face);
    // At 96 dots per inch this asks for more than 22 * 22 / 3 = 161 pixels, which a thin edge or
    // focus mark alone should not reach on so small a button.
    EXPECT_GT(picture, AtDpi(22) * AtDpi(22) / 3);
  }
  EXPECT_FALSE(main.Get(main_controls::kLogo).HasPicture());

  Win32BuiltWindow& setup = BuildShown(SetupWindowLayout());
  // Brings the page with the banner and the logo to the front, since controls on a hidden page are
  // not painted.
  setup.Get(setup_controls::kTabs).SetCurrent(2);
  Pump();
  const SIZE banner = ClientSize(HandleOf(setup, setup_controls::kBanner));
  EXPECT_EQ(banner.cx, AtDpi(105));
  EXPECT_EQ(banner.cy, AtDpi(32));
  const SIZE logo = ClientSize(HandleOf(setup, setup_controls::kAboutLogo));
  EXPECT_EQ(logo.cx, AtDpi(105));
  EXPECT_EQ(logo.cy, AtDpi(100));
  const Capture about(HandleOf(setup, setup_controls::kAboutLogo));
  // Less than half of the area may be bare surface, 5250 of 10500 pixels at 96 dots per inch; an
  // image that was not drawn would leave far more.
  EXPECT_LT(about.Count(GetSysColor(COLOR_BTNFACE)), AtDpi(105) * AtDpi(100) / 2);
}

// A logo is shrunk to fit its button and never enlarged beyond the window's
// scale; a file that holds no picture leaves the shown one.
TEST_F(Pictures, LogosFitTheirButtonAndImagesStretch) {
  TempFolder folder;
  WriteBitmap(folder / L"wide.bmp", 200, 100, kRed);
  WriteBitmap(folder / L"small.bmp", 10, 10, kRed);
  // The name ends in .bmp but the content is five letters, so the refusal expected below has to
  // come from reading the file and not from its name.
  HANDLE text = CreateFileW((folder / L"not-a-picture.bmp").c_str(), GENERIC_WRITE, 0, nullptr,
                            CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(text, "hello", 5, &written, nullptr);
  // The file was opened without sharing. Left open, it could not be read at all, and LoadPicture
  // would fail for the wrong reason.
  CloseHandle(text);

  Win32BuiltWindow& main = BuildShown(MainWindowLayout());
  auto& logo = main.Get(main_controls::kLogo);
  HWND button = HandleOf(main, main_controls::kLogo);
  const SIZE size = ClientSize(button);  // 64 x 29 at 96 dots per inch
  // Inside the edge: 60 x 25 at 96 dots per inch.
  const SIZE room{size.cx - 2 * AtDpi(2), size.cy - 2 * AtDpi(2)};
  // 200 x 100 into it: a quarter, 50 x 25, at 96 dots per inch.
  const int wide_height = std::min(room.cy, room.cx / 2);
  const int wide_area = 2 * wide_height * wide_height;

  ASSERT_TRUE(logo.LoadPicture(Utf8(folder / L"wide.bmp")));
  Pump();
  // The allowance is about one row of pixels, for rounding when the picture is scaled.
  EXPECT_NEAR(Capture(button).Count(kRed), wide_area, AtDpi(60));
  // The picture is centred: 50 pixels in a button 64 wide leave 7 on each side, so the first 6
  // columns must hold no red.
  EXPECT_EQ(Capture(button).Count(kRed, RECT{0, 0, AtDpi(6), size.cy}), 0);

  // Neither a file without a picture nor a missing file may replace the shown one. The red area is
  // counted again below to confirm that it is still painted.
  EXPECT_FALSE(logo.LoadPicture(Utf8(folder / L"not-a-picture.bmp")));
  EXPECT_FALSE(logo.LoadPicture(Utf8(folder / L"missing.bmp")));
  EXPECT_TRUE(logo.HasPicture());
  Pump();
  EXPECT_NEAR(Capture(button).Count(kRed), wide_area, AtDpi(60));

  ASSERT_TRUE(logo.LoadPicture(Utf8(folder / L"small.bmp")));
  Pump();
  // The small picture would have room to grow, but must stay 10 x 10 at 96 dots per inch, exactly
  // 100 red pixels.
  EXPECT_EQ(Capture(button).Count(kRed), AtDpi(10) * AtDpi(10));
  logo.ClearPicture();
  Pump();
  EXPECT_FALSE(logo.HasPicture());
  EXPECT_EQ(Capture(button).Count(kRed), 0);

  Win32BuiltWindow& edit = BuildShown(EditWindowLayout());
  ASSERT_TRUE(edit.Get(edit_controls::kLogo).LoadPicture(Utf8(folder / L"small.bmp")));
  Pump();
  HWND image = HandleOf(edit, edit_controls::kLogo);
  const SIZE area = ClientSize(image);
  // Unlike the button, the image control stretches its picture: the same 10 x 10 file must cover
  // the whole client area.
  EXPECT_EQ(Capture(image).Count(kRed), area.cx * area.cy);
}

TEST_F(Pictures, ControlsShowTheirDescribedColours) {
  Win32BuiltWindow& main = BuildShown(MainWindowLayout());
  main.Get(main_controls::kCategories).Add("Web");
  main.Get(main_controls::kCategories).SetCurrent(0);
  main.Get(main_controls::kKeywords).SetText("weather");
  Pump();
  const Capture strip(main.Handle());
  // The strip's own grey, between the help bar and the bottom edge.
  EXPECT_EQ(strip.At(100, 95), RGB(192, 192, 192));
  const Capture keywords(HandleOf(main, main_controls::kKeywords));
  // More than a third black shows the dark background; the rest is left for the text and the
  // control's other parts. The next check needs just one pixel in the exact text colour, as
  // smoothed letters have few of them.
  EXPECT_GT(keywords.Count(kBlack), keywords.Width() * keywords.Height() / 3);
  EXPECT_GT(keywords.Count(RGB(255, 255, 0)), 0);
  const Capture category(HandleOf(main, main_controls::kCategories));
  EXPECT_GT(category.Count(kBlack), category.Width() * category.Height() / 3);
  EXPECT_GT(category.Count(RGB(0, 255, 255)), 0);

  Win32BuiltWindow& setup = BuildShown(SetupWindowLayout());
  auto& list = setup.Get(setup_controls::kEngineList);
  setup.Get(setup_controls::kTabs).SetCurrent(0);
  // The row colour applies to rows added after it is set: row 0 becomes cyan and row 1 red.
  list.SetRowColour({0, 255, 255});
  list.AddRow("1\tWeb\tDuckDuckGo");
  list.SetRowColour({255, 0, 0});
  list.AddRow("2\tWeb\tBing");
  Pump();
  HWND view = HandleOf(setup, setup_controls::kEngineList);
  // Stays in the list view's own coordinates, unlike a rectangle meant for the mouse, because it
  // is used on a capture of that same window.
  const auto row_rect = [view](int row) {
    RECT rect{};
    rect.left = LVIR_BOUNDS;
    SendMessageW(view, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect));
    return rect;
  };
  const Capture rows(view);
  EXPECT_GT(rows.Count(RGB(0, 255, 255), row_rect(0)), 0);
  // No red in row 0 shows that setting the second colour left the earlier row as it was.
  EXPECT_EQ(rows.Count(kRed, row_rect(0)), 0);
  EXPECT_GT(rows.Count(kRed, row_rect(1)), 0);
  EXPECT_GT(rows.Count(kBlack), rows.Width() * rows.Height() / 3);

  setup.Get(setup_controls::kTabs).SetCurrent(2);
  Pump();
  const Capture version(HandleOf(setup, setup_controls::kVersionText));
  EXPECT_GT(version.Count(kBlack), version.Width() * version.Height() / 2);
  EXPECT_GT(version.Count(RGB(255, 255, 0)), 0);
}

// The one-pixel line just inside a control's edge.
std::vector<POINT> Outline(const Capture& control) {
  std::vector<POINT> line;
  // The last column is the width less 1, so the line one pixel further in lies at the width less
  // 2. The bottom is found the same way.
  const int right = control.Width() - 2;
  const int bottom = control.Height() - 2;
  for (int x = 1; x <= right; ++x) {
    line.push_back({x, 1});
    line.push_back({x, bottom});
  }
  // The corners are already in the horizontal lines, so the sides run from 2 to just above the
  // bottom and no point is listed twice. A control of 10 x 6 gives 2 * 8 + 2 * 2 = 20 points.
  for (int y = 2; y < bottom; ++y) {
    line.push_back({1, y});
    line.push_back({right, y});
  }
  return line;
}

// Counts exact matches, so a blended or slightly different shade does not count.
int CountOn(const Capture& control, const std::vector<POINT>& points, COLORREF colour) {
  int count = 0;
  for (const POINT& point : points) count += control.At(point.x, point.y) == colour ? 1 : 0;
  return count;
}

// The focused list, keyword box or column list is outlined in its text
// colour one pixel inside its edge, and only while it has the focus.
TEST_F(Pictures, FocusedDarkControlsAreOutlinedInTheirTextColour) {
  Win32BuiltWindow& main = BuildShown(MainWindowLayout());
  main.Get(main_controls::kCategories).Add("Web");
  main.Get(main_controls::kCategories).SetCurrent(0);
  main.Get(main_controls::kKeywords).SetText("weather");
  Win32BuiltWindow& setup = BuildShown(SetupWindowLayout());
  setup.Get(setup_controls::kTabs).SetCurrent(0);
  // Pairs each control with another one in the same window that can take the focus away from it,
  // and with the colour its outline must have.
  struct Case {
    Win32BuiltWindow* window;
    std::string control;
    std::string elsewhere;
    COLORREF text;
  };
  const Case cases[] = {
      {&main, main_controls::kCategories, main_controls::kQuit, RGB(0, 255, 255)},
      {&main, main_controls::kEngines, main_controls::kQuit, RGB(128, 255, 255)},
      {&main, main_controls::kKeywords, main_controls::kQuit, RGB(255, 255, 0)},
      {&setup, setup_controls::kEngineList, setup_controls::kDone, RGB(0, 255, 255)},
  };
  for (const Case& control : cases) {
    SCOPED_TRACE(control.control);
    // The setup window was shown last, so the main window has to be made active before one of its
    // controls can have the keyboard focus.
    control.window->Frame().Activate();
    HWND handle = HandleOf(*control.window, control.control);
    control.window->Find(control.control)->Focus();
    ASSERT_TRUE(PumpUntil([&] { return control.window->Find(control.control)->HasFocus(); }));
    Pump();
    const Capture focused(handle, /*whole=*/true);
    const std::vector<POINT> line = Outline(focused);
    // With the focus, each point of the outline must have the text colour; a gap of one pixel
    // fails.
    EXPECT_EQ(CountOn(focused, line, control.text), static_cast<int>(line.size()));

    control.window->Find(control.elsewhere)->Focus();
    Pump();
    const Capture left(handle, /*whole=*/true);
    // Without the focus a limit of half the points is used, not zero, so that a few pixels in the
    // text colour on that line do not fail the test.
    EXPECT_LT(CountOn(left, line, control.text), static_cast<int>(line.size()) / 2);
  }
}

// A text longer than its box shows its end, the file name of a long path.
TEST_F(Pictures, ALongTextShowsItsEnd) {
  // Built without being shown, so that the long path is already in the box when the window first
  // appears.
  Win32BuiltWindow& edit = Build(EditWindowLayout());
  const std::string path =
      "C:\\Program Files\\A folder with a long name\\another one\\logo\\duckduckgo.bmp";
  edit.Get(edit_controls::kLogoPath).SetText(path);
  edit.Frame().Show();
  PumpUntil([&] { return edit.Frame().IsActive(); });
  Pump();
  HWND box = HandleOf(edit, edit_controls::kLogoPath);
  // For a single-line box this message returns the position of the first visible character, so a
  // value above 0 means that the start of the path is scrolled out of view.
  EXPECT_GT(SendMessageW(box, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
  // The path is plain ASCII, so its length in bytes is also its length in characters, and the last
  // one is at size - 1.
  const LRESULT last = SendMessageW(box, EM_POSFROMCHAR, path.size() - 1, 0);
  RECT client{};
  GetClientRect(box, &client);
  // The position is a signed 16-bit value. A character left of the box has a negative one, which
  // without the cast would be read as a large positive number.
  const int x = static_cast<short>(LOWORD(last));
  EXPECT_GE(x, 0);
  EXPECT_LT(x, client.right);
}

}  // namespace

}  // namespace fendrel::ui::win32::test
