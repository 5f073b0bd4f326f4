// The user's own actions, as real mouse and keyboard input, reach the
// handlers once each; the same changes made from code reach none.

#include <string>
#include <vector>

#include "tests/win32ui/ToolkitTestSupport.h"
#include "ui/edit/EditLayout.h"
#include "ui/main/MainLayout.h"
#include "ui/setup/SetupLayout.h"

namespace fendrel::ui::win32::test {

namespace {

using Input = ToolkitTest;

TEST_F(Input, DropListReportsEachPickByMouseOrKeyboardAndNothingFromCode) {
  Win32BuiltWindow& main = BuildShown(MainWindowLayout());
  auto& list = main.Get(main_controls::kCategories);
  for (const char* line : {"News", "Web", "Reference"}) list.Add(line);
  std::vector<std::string> picks;
  list.OnUserChoice([&] { picks.push_back(list.Line(list.Current())); });
  // Called after the handler is set, so a report caused by code would turn up as an extra first
  // pick, "News".
  list.SetCurrent(0);
  HWND combo = HandleOf(main, main_controls::kCategories);

  Click(DropButton(combo));
  // The list opens while messages are pumped. Without an open list the next click would land on
  // something else, so the test stops here if it stays closed.
  ASSERT_TRUE(PumpUntil([&] { return ListOpen(combo); }));
  Click(ListLine(combo, 2));
  PumpUntil([&] { return !picks.empty(); });
  // The wait above ends at the first report; this further pump gives a second, unwanted one the
  // chance to arrive before the count is checked.
  Pump();
  EXPECT_EQ(picks, (std::vector<std::string>{"Web"}));
  EXPECT_FALSE(ListOpen(combo));

  list.Focus();
  PressKey(VK_UP);
  PumpUntil([&] { return picks.size() > 1; });
  Pump();
  EXPECT_EQ(picks, (std::vector<std::string>{"Web", "Reference"}));
  list.SetCurrent(0);
  Pump();
  EXPECT_EQ(picks.size(), 2u);
}

// Closing the list without a choice after the pointer passed over another
// line, by Escape or by a click outside, shows the line it showed before and
// runs no handler.
TEST_F(Input, DropListClosedWithoutAChoiceShowsItsLineAgain) {
  // Added in sorted order already, so the positions used below are those of this list: 0 is News
  // and 2 is Web.
  Win32BuiltWindow& main = BuildShown(MainWindowLayout());
  auto& list = main.Get(main_controls::kCategories);
  for (const char* line : {"News", "Reference", "Web"}) list.Add(line);
  int picks = 0;
  list.OnUserChoice([&] { ++picks; });
  HWND combo = HandleOf(main, main_controls::kCategories);
  const POINT outside = Middle(ScreenRect(HandleOf(main, main_controls::kHelpBar)));
  for (const bool by_escape : {true, false}) {
    SCOPED_TRACE(by_escape ? "Escape" : "click outside");
    list.SetCurrent(0);
    Click(DropButton(combo));
    ASSERT_TRUE(PumpUntil([&] { return ListOpen(combo); }));
    MovePointer(ListLine(combo, 2));
    ASSERT_TRUE(PumpUntil([&] { return SendMessageW(ComboList(combo), LB_GETCURSEL, 0, 0) == 2; }));
    if (by_escape) {
      PressKey(VK_ESCAPE);
    } else {
      Click(outside);
    }
    ASSERT_TRUE(PumpUntil([&] { return !ListOpen(combo); }));
    Pump();
    EXPECT_EQ(list.Current(), 0);
    EXPECT_EQ(picks, 0);
    Pump(500ms);  // past the double-click time
  }
}

// Lines passed with the arrow keys in the open list are reported as picked;
// closing it with Escape then goes back to the line it opened on, and that is
// reported too: the handler has run for what the list shows.
TEST_F(Input, DropListReportsTheLineItGoesBackToAfterArrowKeys) {
  Win32BuiltWindow& main = BuildShown(MainWindowLayout());
  auto& list = main.Get(main_controls::kCategories);
  for (const char* line : {"News", "Reference", "Web"}) list.Add(line);
  list.SetCurrent(0);
  std::vector<int> picks;
  list.OnUserChoice([&] { picks.push_back(list.Current()); });
  HWND combo = HandleOf(main, main_controls::kCategories);
  list.Focus();
  PressKey(VK_F4);
  ASSERT_TRUE(PumpUntil([&] { return ListOpen(combo); }));
  PressKey(VK_DOWN);
  Pump(300ms);
  PressKey(VK_ESCAPE);
  ASSERT_TRUE(PumpUntil([&] { return !ListOpen(combo); }));
  Pump();
  EXPECT_EQ(list.Current(), 0);
  // Down goes from 0 to 1 and is reported as 1; Escape goes back to 0 and is reported as 0.
  EXPECT_EQ(picks, (std::vector<int>{1, 0}));
}

// With no history there is no list to show: neither the button nor the keys
// open one, and the click leaves the focus in the box, as in the Linux
// program; with a history the list opens.
TEST_F(Input, AnEmptyKeywordBoxDoesNotDropDown) {
  Win32BuiltWindow& main = BuildShown(MainWindowLayout());
  auto& box = main.Get(main_controls::kKeywords);
  HWND combo = HandleOf(main, main_controls::kKeywords);
  // The focus is put on another control first, so that finding it in the box later shows that the
  // click moved it.
  main.Get(main_controls::kQuit).Focus();
  Click(DropButton(combo));
  // There is no event to wait for when nothing should happen, so the test waits a fixed time and
  // then looks.
  Pump(400ms);
  EXPECT_FALSE(ListOpen(combo));
  EXPECT_FALSE(IsWindowVisible(ComboList(combo)));
  EXPECT_TRUE(box.HasFocus());
  PressKey(VK_F4);
  // Alt+Down is the other standard key for opening a combo box.
  PressKey(VK_DOWN, {VK_MENU});
  Pump(400ms);
  EXPECT_FALSE(ListOpen(combo));

  box.SetItems({"weather", "news"});
  Click(DropButton(combo));
  EXPECT_TRUE(PumpUntil([&] { return ListOpen(combo); }));
  PressKey(VK_ESCAPE);
  // F4 both opens and closes a list. The list must be closed before the next F4, or that key would
  // shut it instead of opening it.
  PumpUntil([&] { return !ListOpen(combo); });
  PressKey(VK_F4);
  EXPECT_TRUE(PumpUntil([&] { return ListOpen(combo); }));
  PressKey(VK_ESCAPE);
  PumpUntil([&] { return !ListOpen(combo); });
}

// Tab goes from the tab control through the controls of its page in front,
// then on to Done, as the window is described; Shift+Tab goes back.
TEST_F(Input, TabGoesThroughThePageInFrontBeforeDone) {
  Win32BuiltWindow& setup = BuildShown(SetupWindowLayout());
  HWND tab_control = HandleOf(setup, setup_controls::kTabs);
  RECT engines{};
  // The rectangle comes back in the tab control's own coordinates. Mapping it as two points to a
  // null window turns it into screen coordinates, which the real mouse click needs.
  SendMessageW(tab_control, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&engines));
  MapWindowPoints(tab_control, nullptr, reinterpret_cast<POINT*>(&engines), 2);
  Click(Middle(engines));
  ASSERT_TRUE(PumpUntil([&] { return setup.Get(setup_controls::kTabs).Current() == 0; }));
  setup.Get(setup_controls::kTabs).Focus();
  // Names the described control that has the focus. A combo box keeps the focus in an inner edit
  // field, hence the test for child windows. Panels and frames are passed over, since they can
  // enclose the control that is wanted; "?" means no control matched.
  const auto focused = [&] {
    HWND focus = GetFocus();
    for (const ControlLayout& control : setup.Layout().controls) {
      HWND window = HandleOf(setup, control.name);
      if (window == focus || IsChild(window, focus)) {
        if (control.kind != Kind::Panel && control.kind != Kind::Frame) return control.name;
      }
    }
    return std::string("?");
  };
  // Presses the key seven times, once for each stop in the round, so a correct walk ends on the
  // tab control where it began and the next walk can start there. When a press does not move the
  // focus, the wait runs out and the same name is recorded again, which shows in the comparison.
  const auto walk = [&](bool back) {
    std::vector<std::string> visited;
    for (int i = 0; i < 7; ++i) {
      const std::string before = focused();
      if (back) {
        PressKey(VK_TAB, {VK_SHIFT});
      } else {
        PressKey(VK_TAB);
      }
      PumpUntil([&] { return focused() != before; }, 1000ms);
      visited.push_back(focused());
    }
    return visited;
  };
  EXPECT_EQ(walk(false),
            (std::vector<std::string>{setup_controls::kEngineList, setup_controls::kEdit,
                                      setup_controls::kAdd, setup_controls::kDelete,
                                      setup_controls::kStartupBox, setup_controls::kDone,
                                      setup_controls::kTabs}));
  // Starts on the tab control, where the forward walk ended, so the first step back wraps round to
  // Done.
  EXPECT_EQ(walk(true), (std::vector<std::string>{
                            setup_controls::kDone, setup_controls::kStartupBox,
                            setup_controls::kDelete, setup_controls::kAdd, setup_controls::kEdit,
                            setup_controls::kEngineList, setup_controls::kTabs}));
}

// A modifier list that is empty means a plain Enter. The count is the number of reports expected
// from that one press.
struct EnterCase {
  const char* what;
  std::vector<WORD> held;
  int reports;
};

TEST_F(Input, KeywordBoxReportsEachPlainEnterOnceAndNoOtherEnter) {
  Win32BuiltWindow& main = BuildShown(MainWindowLayout());
  auto& box = main.Get(main_controls::kKeywords);
  std::vector<std::string> texts;
  box.OnEnter([&] { texts.push_back(box.Text()); });
  box.Focus();
  // The key codes of letters are their capitals; pressed without Shift they type "tea".
  for (WORD key : {WORD{'T'}, WORD{'E'}, WORD{'A'}}) PressKey(key);
  // The typed text must have arrived before the first Enter, because the handler records the text
  // it finds at that moment.
  PumpUntil([&] { return box.Text() == "tea"; });

  const EnterCase cases[] = {
      {"plain", {}, 1}, {"Shift", {VK_SHIFT}, 0}, {"Ctrl", {VK_CONTROL}, 0}, {"Alt", {VK_MENU}, 0}};
  for (const EnterCase& pressed : cases) {
    SCOPED_TRACE(pressed.what);
    texts.clear();
    // Of the held keys just the first is pressed, so a case can test one modifier and not a
    // combination.
    switch (pressed.held.size()) {
      case 0:
        PressKey(VK_RETURN);
        break;
      default:
        PressKey(VK_RETURN, {pressed.held[0]});
        break;
    }
    // A fixed wait, because three of the four cases expect no report, and in the plain case a
    // second one must have time to show.
    Pump(250ms);
    EXPECT_EQ(static_cast<int>(texts.size()), pressed.reports);
    if (!texts.empty()) {
      EXPECT_EQ(texts[0], "tea");
    }
    EXPECT_EQ(box.Text(), "tea");
    // Gives the box the focus again, so that the next case does not depend on what this key press
    // did to it.
    box.Focus();
  }

  // A held key repeats its press; only the first counts.
  texts.clear();
  // Two presses followed by one release. Sent in a single call they stay together, and as no
  // release comes between them Windows marks the second press as a repeat.
  INPUT repeat[3] = {};
  for (INPUT& input : repeat) {
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = VK_RETURN;
  }
  repeat[2].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(3, repeat, sizeof(INPUT));
  Pump(250ms);
  EXPECT_EQ(texts.size(), 1u);
}

TEST_F(Input, ChoiceBoxReportsAPickFromTheListButNotTypingEnterOrLeaving) {
  Win32BuiltWindow& setup = BuildShown(SetupWindowLayout());
  setup.Get(setup_controls::kTabs).SetCurrent(0);
  auto& box = setup.Get(setup_controls::kStartupBox);
  for (const char* line : {"1", "2", "3", "4"}) box.Add(line);
  // Set before the handler is attached; the box then starts with "1" as its text.
  box.SetText("1");
  std::vector<std::string> choices;
  box.OnChoice([&] { choices.push_back(box.Text()); });
  HWND combo = HandleOf(setup, setup_controls::kStartupBox);

  box.Focus();
  // End puts the caret after the "1", Backspace removes it and "3" takes its place. The new text
  // equals a line of the list, yet typing it, pressing Enter and leaving with Tab must not count
  // as a choice.
  PressKey(VK_END);
  PressKey(VK_BACK);
  PressKey('3');
  PressKey(VK_RETURN);
  PressKey(VK_TAB);
  Pump(300ms);
  EXPECT_EQ(box.Text(), "3");
  EXPECT_TRUE(choices.empty());

  Click(DropButton(combo));
  ASSERT_TRUE(PumpUntil([&] { return ListOpen(combo); }));
  Click(ListLine(combo, 1));
  PumpUntil([&] { return !choices.empty(); });
  Pump();
  EXPECT_EQ(choices, (std::vector<std::string>{"2"}));
  EXPECT_EQ(box.Text(), "2");

  box.Focus();
  // With the list closed, Down goes from "2" to the next line, "3", and this does count as a
  // choice.
  PressKey(VK_DOWN);
  PumpUntil([&] { return choices.size() > 1; });
  EXPECT_EQ(choices, (std::vector<std::string>{"2", "3"}));
}

TEST_F(Input, EnterAndSpaceClickTheFocusedButtonAndNothingElse) {
  Win32BuiltWindow& edit = BuildShown(EditWindowLayout());
  int ok = 0;
  int cancel = 0;
  edit.Get(edit_controls::kOk).OnClick([&] { ++ok; });
  edit.Get(edit_controls::kCancel).OnClick([&] { ++cancel; });

  // In a text box, Enter and Escape press no button.
  edit.Get(edit_controls::kName).Focus();
  PressKey(VK_RETURN);
  PressKey(VK_ESCAPE);
  Pump(250ms);
  // The sum is checked, so a press of either button fails the test.
  EXPECT_EQ(ok + cancel, 0);
  // Tab goes on to the next box.
  PressKey(VK_TAB);
  PumpUntil([&] { return edit.Get(edit_controls::kCategory).HasFocus(); });
  EXPECT_TRUE(edit.Get(edit_controls::kCategory).HasFocus());

  edit.Get(edit_controls::kCancel).Focus();
  // Enter and Space are awaited one after the other: the count reaches 1 through Enter and 2
  // through Space. The pump that follows would show a key that clicked twice.
  PressKey(VK_RETURN);
  PumpUntil([&] { return cancel == 1; });
  PressKey(VK_SPACE);
  PumpUntil([&] { return cancel == 2; });
  Pump();
  EXPECT_EQ(cancel, 2);
  EXPECT_EQ(ok, 0);

  Click(Middle(ScreenRect(HandleOf(edit, edit_controls::kOk))));
  PumpUntil([&] { return ok == 1; });
  EXPECT_EQ(ok, 1);

  // A picture button the same way.
  Win32BuiltWindow& main = BuildShown(MainWindowLayout());
  int searches = 0;
  main.Get(main_controls::kSearch).OnClick([&] { ++searches; });
  main.Get(main_controls::kSearch).Focus();
  PressKey(VK_RETURN);
  // Enter must bring the count to 1 before the mouse click is made, so each way of pressing
  // accounts for one search.
  PumpUntil([&] { return searches == 1; });
  Click(Middle(ScreenRect(HandleOf(main, main_controls::kSearch))));
  PumpUntil([&] { return searches == 2; });
  EXPECT_EQ(searches, 2);
}

TEST_F(Input, ColumnListReportsRowClicksDoubleClicksAndHeaderClicks) {
  Win32BuiltWindow& setup = BuildShown(SetupWindowLayout());
  setup.Get(setup_controls::kTabs).SetCurrent(0);
  auto& list = setup.Get(setup_controls::kEngineList);
  // The tabs separate the columns of a row.
  for (const char* row : {"1\tWeb\tAlpha", "2\tWeb\tBeta", "3\tNews\tGamma"}) list.AddRow(row);
  std::vector<int> selected;
  std::vector<int> doubled;
  std::vector<int> headers;
  list.OnRowSelected([&](int row) { selected.push_back(row); });
  list.OnRowDoubleClick([&](int row) { doubled.push_back(row); });
  list.OnHeaderClick([&](int column) { headers.push_back(column); });
  HWND view = HandleOf(setup, setup_controls::kEngineList);
  Pump();

  const auto row_point = [view](int row) {
    RECT rect{};
    // The left field is also an input: it tells the list view which rectangle of the row is
    // wanted, and the reply then overwrites it. Without it the message would read a meaningless
    // request.
    rect.left = LVIR_BOUNDS;
    SendMessageW(view, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect));
    MapWindowPoints(view, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return POINT{rect.left + 12, (rect.top + rect.bottom) / 2};
  };
  Click(row_point(1));
  PumpUntil([&] { return !selected.empty(); });
  Pump(500ms);  // past the double-click time
  EXPECT_EQ(selected, (std::vector<int>{1}));
  EXPECT_EQ(list.SelectedRow(), 1);

  // A double click on row 2 selects it as well, but that selection may be reported just once, next
  // to the one report of the double click.
  Click(row_point(2), /*twice=*/true);
  PumpUntil([&] { return !doubled.empty(); });
  EXPECT_EQ(selected, (std::vector<int>{1, 2}));
  EXPECT_EQ(doubled, (std::vector<int>{2}));

  // The header is a window of its own inside the list view, so the column's rectangle must be
  // mapped from the header and not from the list.
  HWND header = reinterpret_cast<HWND>(SendMessageW(view, LVM_GETHEADER, 0, 0));
  RECT column{};
  SendMessageW(header, HDM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&column));
  MapWindowPoints(header, nullptr, reinterpret_cast<POINT*>(&column), 2);
  Pump(500ms);
  Click(Middle(column));
  PumpUntil([&] { return !headers.empty(); });
  EXPECT_EQ(headers, (std::vector<int>{1}));

  // A selection made by code; the count stays at the two rows the user clicked.
  list.SelectRow(0);
  Pump();
  EXPECT_EQ(selected.size(), 2u);
}

TEST_F(Input, ClicksOnTabsOptionsAndCheckBoxes) {
  Win32BuiltWindow& setup = BuildShown(SetupWindowLayout());
  auto& tabs = setup.Get(setup_controls::kTabs);
  HWND tab_control = HandleOf(setup, setup_controls::kTabs);
  RECT general{};
  SendMessageW(tab_control, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&general));
  MapWindowPoints(tab_control, nullptr, reinterpret_cast<POINT*>(&general), 2);
  HWND frame = HandleOf(setup, setup_controls::kBrowserFrame);
  // The frame belongs to a page that is not in front yet. It has to be hidden here for its
  // appearance below to show that the click changed the page.
  ASSERT_FALSE(IsWindowVisible(frame));
  Click(Middle(general));
  PumpUntil([&] { return tabs.Current() == 1; });
  EXPECT_EQ(tabs.Current(), 1);
  EXPECT_TRUE(IsWindowVisible(frame));
  EXPECT_FALSE(IsWindowVisible(HandleOf(setup, setup_controls::kEngineList)));

  auto& explorer = setup.Get(setup_controls::kExplorer);
  auto& navigator = setup.Get(setup_controls::kNavigator);
  std::vector<bool> states;
  // Reads the state inside the handler, so the test also requires that the button has changed
  // before its handler runs.
  explorer.OnClick([&] { states.push_back(explorer.Checked()); });
  Click(Middle(ScreenRect(HandleOf(setup, setup_controls::kExplorer))));
  PumpUntil([&] { return !states.empty(); });
  EXPECT_EQ(states, (std::vector<bool>{true}));
  EXPECT_FALSE(navigator.Checked());

  auto& on_top = setup.Get(setup_controls::kOnTop);
  std::vector<bool> ticks;
  on_top.OnClick([&] { ticks.push_back(on_top.Checked()); });
  Click(Middle(ScreenRect(HandleOf(setup, setup_controls::kOnTop))));
  PumpUntil([&] { return !ticks.empty(); });
  // Waits past the double-click time, so that the next click on the same spot counts as a separate
  // one: the first ticks the box, the second clears it.
  Pump(500ms);
  Click(Middle(ScreenRect(HandleOf(setup, setup_controls::kOnTop))));
  PumpUntil([&] { return ticks.size() > 1; });
  EXPECT_EQ(ticks, (std::vector<bool>{true, false}));
  // A disabled box takes no click.
  int unused = 0;
  setup.Get(setup_controls::kUnused1).OnClick([&] { ++unused; });
  Click(Middle(ScreenRect(HandleOf(setup, setup_controls::kUnused1))));
  // A fixed wait again, as the expected result is that nothing arrives.
  Pump(250ms);
  EXPECT_EQ(unused, 0);
  EXPECT_FALSE(setup.Get(setup_controls::kUnused1).Checked());
}

}  // namespace

}  // namespace fendrel::ui::win32::test
