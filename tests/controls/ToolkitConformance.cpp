/*
 * Checks a toolkit against the behaviour that the main, setup and edit windows count on. The
 * fixture takes a ToolkitHarness as its parameter: make gives each case a fresh toolkit, and
 * functions such as click, spoken and stack_place act on a window or look at it from outside the
 * control interfaces. A case builds windows from the program's own layouts, drives them through
 * those interfaces and compares the state they report. Effects may come late, so Settle belongs
 * between an action and the check of such an effect, and before a check that a counter is still 0.
 * Windows made with the fixture's Build live until TearDown; the two cases that dispose of a
 * window themselves take it from the toolkit directly.
 */
#include "tests/controls/ToolkitConformance.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ui/edit/EditLayout.h"
#include "ui/main/MainLayout.h"
#include "ui/setup/SetupLayout.h"

namespace fendrel::ui::conformance {

void ToolkitConformance::SetUp() { toolkit_ = GetParam().make(); }

void ToolkitConformance::TearDown() {
  // The windows going may change the active window; the case's handler is gone.
  if (toolkit_) toolkit_->OnActiveWindowChanged(nullptr);
  // The order matters: the windows go while their toolkit still exists, Settle then lets it finish
  // what their going left waiting, and the toolkit itself goes last. The null checks cover a SetUp
  // that got no toolkit.
  windows_.clear();
  if (toolkit_) Settle();
  toolkit_.reset();
}

// The fixture keeps ownership and hands out a reference to the window, not to the vector's
// element, so a case can build further windows without losing the references it already has.
BuiltWindow& ToolkitConformance::Build(const WindowLayout& layout) {
  windows_.push_back(toolkit().Build(layout));
  return *windows_.back();
}

// How waiting work is carried out differs between toolkits, so the harness supplies the function.
void ToolkitConformance::Settle() { GetParam().settle(toolkit()); }

// GoogleTest finds this overload by the argument's namespace and uses it in failure messages. Line
// breaks are written as escapes, so that two texts differing in nothing but "\r\n" against "\n"
// can be told apart in the output.
void PrintTo(const Spoken& spoken, std::ostream* out) {
  const auto quoted = [out](const std::string& text) {
    *out << '"';
    for (const char c : text) {
      if (c == '\r') {
        *out << "\\r";
      } else if (c == '\n') {
        *out << "\\n";
      } else {
        *out << c;
      }
    }
    *out << '"';
  };
  *out << "name ";
  quoted(spoken.name);
  *out << ", description ";
  quoted(spoken.description);
}

// Found by GoogleTest in the same way. The channels are converted to int because a byte-sized type
// would go to the stream as a character instead of a number.
void PrintTo(const ListLook& look, std::ostream* out) {
  const auto rgb = [out](const Rgb& c) {
    *out << '(' << int{c.r} << ',' << int{c.g} << ',' << int{c.b} << ')';
  };
  *out << "background ";
  rgb(look.background);
  *out << ", text ";
  rgb(look.text);
  *out << ", font " << look.font_pixels << " px";
}

// The result becomes part of each test's name, so harness names must differ from one another and
// hold just the characters that GoogleTest accepts there.
std::string HarnessName(const testing::TestParamInfo<ToolkitHarness>& info) {
  return info.param.name;
}

namespace {

// True for a class derived from T as well, which is why some kinds below also rule out a more
// special interface. A null pointer gives false.
template <typename T>
bool Is(Control* control) {
  return dynamic_cast<T*>(control) != nullptr;
}

}  // namespace

// Tells whether a control offers what its kind promises. Null is refused first, so a name that
// Find does not know fails here, before a caller dereferences the pointer.
bool GivesInterfaceOf(Control* control, Kind kind) {
  if (control == nullptr) return false;
  switch (kind) {
    case Kind::DropList:
      return Is<DropList>(control);
    case Kind::KeywordBox:
      return Is<KeywordBox>(control);
    case Kind::ChoiceBox:
      return Is<ChoiceBox>(control);
    case Kind::TextBox:
      return Is<TextBox>(control);
    // A picture button that is also a Button would pass the first test alone, so the second keeps
    // it from standing in for a plain one. CheckBox and OptionButton are told apart the same way.
    case Kind::PushButton:
      return Is<Button>(control) && !Is<PictureButton>(control);
    case Kind::PictureButton:
      return Is<PictureButton>(control);
    case Kind::CheckBox:
      return Is<CheckBox>(control) && !Is<OptionButton>(control);
    case Kind::OptionButton:
      return Is<OptionButton>(control);
    case Kind::Label:
      return Is<Label>(control);
    // Both kinds are reached through the one Image interface, so this check cannot tell them
    // apart.
    case Kind::Picture:
    case Kind::Image:
      return Is<Image>(control);
    case Kind::ColumnList:
      return Is<ColumnList>(control);
    case Kind::Tabs:
      return Is<Tabs>(control);
    case Kind::Frame:
    case Kind::Panel:
      // A container and nothing else.
      return !Is<Label>(control) && !Is<Button>(control) && !Is<Image>(control) &&
             !Is<Tabs>(control) && !Is<TextBox>(control) && !Is<CheckBox>(control);
  }
  // Reached when the value matches no case. Without a default label, a compiler that checks
  // switches over enumerations can point out a Kind that has no case yet.
  return false;
}

namespace {

// Any name other than "setup" and "edit" gives the main window's layout, so a new window needs a
// line of its own here.
const WindowLayout& Described(const std::string& name) {
  if (name == "setup") return SetupWindowLayout();
  if (name == "edit") return EditWindowLayout();
  return MainWindowLayout();
}

std::vector<std::string> Lines(DropList& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.Count(); ++i) lines.push_back(list.Line(i));
  return lines;
}

// Reads one column from top to bottom. With column 0, which holds the row numbers in these tests,
// the result shows the order the list put its rows in.
std::vector<std::string> Column(ColumnList& list, int column) {
  std::vector<std::string> cells;
  for (int row = 0; row < list.RowCount(); ++row) cells.push_back(list.Text(row, column));
  return cells;
}

// Every control of the three windows under its name, with the interface of
// its kind and the state it was described with.
TEST_P(ToolkitConformance, EveryDescribedControlIsBuiltAsDescribed) {
  for (const std::string window_name : {"main", "setup", "edit"}) {
    const WindowLayout& layout = Described(window_name);
    BuiltWindow& window = Build(layout);
    EXPECT_EQ(window.Layout().name, window_name);
    EXPECT_EQ(window.Frame().Caption(), layout.caption) << window_name;
    for (const ControlLayout& described : layout.controls) {
      SCOPED_TRACE(window_name + "." + described.name);
      Control* control = window.Find(described.name);
      // An ASSERT, because the lines below dereference the pointer: a missing control or one of
      // the wrong kind ends the case here. The casts that follow then pick the checks that apply,
      // and one control can pass through several of them.
      ASSERT_TRUE(GivesInterfaceOf(control, described.kind));
      EXPECT_EQ(control->IsVisible(), described.visible);
      EXPECT_EQ(control->IsEnabled(), described.enabled);
      if (auto* check = dynamic_cast<CheckBox*>(control)) {
        EXPECT_EQ(check->Checked(), described.checked);
      }
      if (auto* label = dynamic_cast<Label*>(control)) {
        EXPECT_EQ(label->Text(), described.caption);
      }
      if (auto* tabs = dynamic_cast<Tabs*>(control)) {
        EXPECT_EQ(tabs->Current(), described.current);
      }
      if (auto* list = dynamic_cast<ColumnList*>(control)) {
        EXPECT_EQ(list->RowCount(), 0);
      }
      if (auto* picture = dynamic_cast<PictureHolder*>(control)) {
        // A picture must be there exactly when the layout names some art; a holder described with
        // Art::None has to start empty.
        EXPECT_EQ(picture->HasPicture(), described.art != Art::None);
      }
    }
    EXPECT_EQ(window.Find("no such control"), nullptr);
  }
}

// A line break as whichever the system uses: "\r\n", "\r" or "\n".
Spoken WithPlainBreaks(Spoken spoken) {
  // The parameter is a copy, so both of its texts are rewritten in place and the caller's value
  // stays as it was.
  for (std::string* text : {&spoken.name, &spoken.description}) {
    std::string plain;
    for (std::size_t i = 0; i < text->size(); ++i) {
      if ((*text)[i] != '\r') {
        plain += (*text)[i];
      } else if (i + 1 == text->size() || (*text)[i + 1] != '\n') {
        plain += '\n';
      }
    }
    *text = plain;
  }
  return spoken;
}

// Screen readers name each control by the name its layout declares, else by
// its caption, and describe it by its help text; a label without a declared
// name is named by the text it shows.
TEST_P(ToolkitConformance, ScreenReadersGetEachControlsDeclaredNameAndHelpText) {
  for (const std::string window_name : {"main", "setup", "edit"}) {
    const WindowLayout& layout = Described(window_name);
    BuiltWindow& window = Build(layout);
    // The window is shown and settled before it is asked, so the names are those of a window on
    // the screen.
    window.Frame().Show();
    Settle();
    for (const ControlLayout& described : layout.controls) {
      SCOPED_TRACE(window_name + "." + described.name);
      std::string name = AccessibleName(described);
      if (name.empty()) {
        // Only a label may lack both a declared name and a caption to take it from. The ASSERT
        // stops the case before a null label is read.
        auto* label = dynamic_cast<Label*>(window.Find(described.name));
        ASSERT_NE(label, nullptr) << "a control other than a label with no name";
        name = label->Text();
      }
      // Both sides go through WithPlainBreaks, so a help text of several lines compares equal
      // whichever break the system hands back.
      EXPECT_EQ(WithPlainBreaks(GetParam().spoken(toolkit(), window, described.name)),
                WithPlainBreaks({name, described.help}));
    }
  }
}

// A label without a declared name is named by its new text; a picture button
// given a name is named so from then on, its description unchanged.
TEST_P(ToolkitConformance, ScreenReadersFollowARenamedPictureButtonAndALabelsText) {
  BuiltWindow& main = Build(MainWindowLayout());
  main.Frame().Show();
  Settle();
  // Taken from the layout rather than from the window, so the description is held against what was
  // declared, not against what the toolkit made of it.
  const std::string help = MainWindowLayout().Find(main_controls::kLogo)->help;
  auto& logo = main.Get(main_controls::kLogo);
  for (const char* name : {"Home page of DuckDuckGo", "Home page of Caf\xC3\xA9 Suche"}) {
    logo.SetAccessibleName(name);
    Settle();
    EXPECT_EQ(GetParam().spoken(toolkit(), main, main_controls::kLogo),
              (Spoken{name, help}));
  }
  // A precondition of the loop below: if the layout declared a name for the help bar, its text
  // would no longer be what names it.
  ASSERT_TRUE(AccessibleName(*MainWindowLayout().Find(main_controls::kHelpBar)).empty());
  auto& help_bar = main.Get(main_controls::kHelpBar);
  for (const char* text : {"Search Now!", "Go To Engine Homepage"}) {
    help_bar.SetText(text);
    Settle();
    EXPECT_EQ(GetParam().spoken(toolkit(), main, main_controls::kHelpBar).name, text);
  }
}

// A window's scale is the screen's where it is, as the system tells it, from
// when it is built: the strip is placed before it shows.
TEST_P(ToolkitConformance, AWindowsDpiScaleIsTheScreensAsTheSystemTellsIt) {
  for (const std::string window_name : {"main", "setup", "edit"}) {
    SCOPED_TRACE(window_name);
    Window& frame = Build(Described(window_name)).Frame();
    // Asked again after Show, because the scale to compare with is that of the screen the window
    // is on at that moment.
    const double screen = GetParam().screen_scale(toolkit(), frame);
    EXPECT_GT(screen, 0.0);
    EXPECT_DOUBLE_EQ(frame.DpiScale(), screen) << "built";
    frame.Show();
    Settle();
    EXPECT_DOUBLE_EQ(frame.DpiScale(), GetParam().screen_scale(toolkit(), frame)) << "shown";
  }
}

// Controls sent to the back lie behind every other control of their
// container, the last one sent furthest back, whether they were sent before
// the window showed or while it shows.
TEST_P(ToolkitConformance, ControlsSentToTheBackLieBehindTheirSiblingsInTheOrderSent) {
  using namespace main_controls;
  BuiltWindow& main = Build(MainWindowLayout());
  const std::string container = MainWindowLayout().Find(kLogo)->container;
  // Names of the given number of controls that lie furthest back in the logo's container. The
  // place comes first in each pair, so sorting puts the smallest place, the one furthest back, at
  // the front. A negative place fails the check.
  const auto back_most = [&](std::size_t count) {
    std::vector<std::pair<int, std::string>> places;
    for (const ControlLayout& control : MainWindowLayout().controls) {
      if (control.container != container) continue;
      places.emplace_back(GetParam().stack_place(toolkit(), main, control.name), control.name);
      EXPECT_GE(places.back().first, 0) << control.name;
    }
    std::sort(places.begin(), places.end());
    std::vector<std::string> names;
    for (std::size_t i = 0; i < count && i < places.size(); ++i) names.push_back(places[i].second);
    return names;
  };
  // Round 0 runs before the window shows, the others while it does. The second sends the same
  // three in another order, and the last moves a single control, so just the back-most place is
  // compared.
  const std::vector<std::vector<std::string>> rounds = {
      {std::string(kLogo.text), std::string(kAdvanced.text), std::string(kSearch.text)},
      {std::string(kAdvanced.text), std::string(kSearch.text), std::string(kLogo.text)},
      {std::string(kSearch.text)}};
  for (std::size_t round = 0; round < rounds.size(); ++round) {
    SCOPED_TRACE(round == 0 ? "before the window shows" : "while it shows");
    for (const std::string& name : rounds[round]) main.Find(name)->SendToBack();
    if (round == 0) main.Frame().Show();
    Settle();
    // The last one sent must lie furthest back, so the expectation is the round reversed: logo,
    // advanced, search sent in that order should read search, advanced, logo from the back.
    const std::vector<std::string> expected(rounds[round].rbegin(), rounds[round].rend());
    EXPECT_EQ(back_most(expected.size()), expected);
  }
}

// An open list draws its lines in its box's colours and font, however late
// the toolkit makes the list.
TEST_P(ToolkitConformance, AnOpenListDrawsInItsBoxsColoursAndFont) {
  using namespace main_controls;
  BuiltWindow& main = Build(MainWindowLayout());
  // Each of the three boxes gets a line, so that its list has something to draw when it is opened.
  main.Get(kCategories).Add("Web");
  main.Get(kEngines).Add("Bing");
  main.Get(kKeywords).SetItems({"new york"});
  main.Frame().Show();
  Settle();
  const double scale = GetParam().screen_scale(toolkit(), main.Frame());
  for (const std::string_view text : {kCategories.text, kEngines.text, kKeywords.text}) {
    const std::string name(text);
    const ControlLayout& layout = *MainWindowLayout().Find(name);
    // Both colours are optional in a layout and are dereferenced next, so a box without them ends
    // the case here.
    ASSERT_TRUE(layout.background && layout.foreground) << name;
    // Points become pixels at 96 to the inch, times the screen's scale, rounded to the nearest: 9
    // points are 12 pixels at scale 1 and 18 at scale 1.5.
    const ListLook designed{*layout.background, *layout.foreground,
                            static_cast<int>(std::lround(layout.font.points * 96 / 72 * scale))};
    EXPECT_EQ(GetParam().open_list_look(toolkit(), main, name), designed) << name;
  }
}

TEST_P(ToolkitConformance, DropListKeepsItselfInTheLocaleOrderAndReportsNoChangeFromCode) {
  BuiltWindow& window = Build(MainWindowLayout());
  auto& list = window.Get(main_controls::kCategories);
  int reports = 0;
  list.OnUserChoice([&] { ++reports; });
  for (const char* line : {"Zoo", "Bing", "\xC3\x84rzte", "Banana", "apple"}) list.Add(line);
  EXPECT_EQ(Lines(list),
            (std::vector<std::string>{"apple", "\xC3\x84rzte", "Banana", "Bing", "Zoo"}));
  EXPECT_EQ(list.Current(), -1);
  list.SetCurrent(3);
  EXPECT_EQ(list.Current(), 3);
  list.Add("Aardvark");
  EXPECT_EQ(list.Line(list.Current()), "Bing");
  list.SetCurrent(-1);
  EXPECT_EQ(list.Current(), -1);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  // A change report that the toolkit queues would arrive here, so the counter is read after this
  // and not before.
  Settle();
  EXPECT_EQ(reports, 0);
}

TEST_P(ToolkitConformance, KeywordBoxKeepsTheTypedTextWhenItsListIsReplaced) {
  BuiltWindow& window = Build(MainWindowLayout());
  auto& box = window.Get(main_controls::kKeywords);
  int enters = 0;
  box.OnEnter([&] { ++enters; });
  // The text matches none of the items, so a box that picks up a line when its list is filled or
  // emptied would show it.
  box.SetText("caf\xC3\xA9 au lait");
  box.SetItems({"newest", "older", "oldest"});
  EXPECT_EQ(box.Text(), "caf\xC3\xA9 au lait");
  EXPECT_EQ(box.Items(), (std::vector<std::string>{"newest", "older", "oldest"}));
  box.SetItems({});
  EXPECT_TRUE(box.Items().empty());
  EXPECT_EQ(box.Text(), "caf\xC3\xA9 au lait");
  Settle();
  EXPECT_EQ(enters, 0);
}

TEST_P(ToolkitConformance, ChoiceBoxKeepsItsOrderAndTextAndReportsNothingFromCode) {
  BuiltWindow& window = Build(SetupWindowLayout());
  auto& box = window.Get(setup_controls::kStartupBox);
  int choices = 0;
  box.OnChoice([&] { ++choices; });
  for (const char* line : {"1", "2", "10", "3"}) box.Add(line);
  EXPECT_EQ(box.Count(), 4);
  // "10" stays third, as it was added. Sorting by text would put it second and sorting by value
  // last, so either would be noticed.
  EXPECT_EQ(box.Line(2), "10");
  box.SetText("2");
  EXPECT_EQ(box.Text(), "2");
  // "7" is not among the lines: the box has to accept such a text and keep it when the lines are
  // cleared.
  box.SetText("7");
  box.Clear();
  EXPECT_EQ(box.Count(), 0);
  EXPECT_EQ(box.Text(), "7");
  Settle();
  EXPECT_EQ(choices, 0);
}

// One run of the sorting test. The keys are column numbers separated by commas, the first deciding
// and each later one breaking ties; rows 3 and 7 agree in columns 1 and 2, so column 0 settles
// their order.
struct SortCase {
  bool sorted;
  std::string keys;
  std::vector<std::string> ids;  // column 0 from top to bottom
};

// Rows: number, category, name; added in number order.
const std::vector<std::string> kRows = {
    "1\tWeb\tZeta", "2\tnews\tAlpha",         "3\tWeb\tAlpha", "4\t10\tBeta",
    "5\t9\tBeta",   "6\t\xC3\x84rzte\tGamma", "7\tWeb\tAlpha",
};

TEST_P(ToolkitConformance, ColumnListPutsEachRowWhereTheKeyOrderSays) {
  const std::vector<SortCase> cases = {
      {false, "1,2,0", {"1", "2", "3", "4", "5", "6", "7"}},
      // Numbers by value before texts; texts by the locale, case aside.
      {true, "1,2,0", {"5", "4", "6", "2", "3", "7", "1"}},
      {true, "2,1,0", {"2", "3", "7", "5", "4", "6", "1"}},
      {true, "0", {"1", "2", "3", "4", "5", "6", "7"}},
  };
  BuiltWindow& window = Build(SetupWindowLayout());
  auto& list = window.Get(setup_controls::kEngineList);
  for (const SortCase& sort : cases) {
    SCOPED_TRACE(sort.keys + (sort.sorted ? " sorted" : " unsorted"));
    list.Clear();
    list.SetSorted(sort.sorted);
    list.SetKeyOrder(sort.keys);
    EXPECT_EQ(list.Sorted(), sort.sorted);
    EXPECT_EQ(list.KeyOrder(), sort.keys);
    for (const std::string& row : kRows) list.AddRow(row);
    EXPECT_EQ(Column(list, 0), sort.ids);
  }
}

TEST_P(ToolkitConformance, ColumnListKeepsItsSortStateColoursAndSelectionQuietly) {
  BuiltWindow& window = Build(SetupWindowLayout());
  auto& list = window.Get(setup_controls::kEngineList);
  int selections = 0;
  list.OnRowSelected([&](int) { ++selections; });
  list.SetSorted(true);
  list.SetKeyOrder("2,1,0");
  // Clear comes after the sorting is set, to show that it removes rows but leaves the sorted flag
  // and the key order alone.
  list.Clear();
  EXPECT_TRUE(list.Sorted());
  EXPECT_EQ(list.KeyOrder(), "2,1,0");

  const Rgb cyan{0, 255, 255};
  const Rgb red{255, 0, 0};
  // The colour applies to rows added from here on and travels with them. Row 1 is cyan, rows 2 and
  // 3 are red; the sorting then puts row 3 at the top and row 1 at the bottom, so the colours are
  // checked at places 0 and 2.
  list.SetRowColour(cyan);
  list.AddRow("1\tWeb\tZeta");
  list.SetRowColour(red);
  list.AddRow("2\tWeb\tAlpha");
  // This row has no third column. The cell reads as empty text, and since column 2 is the first
  // key, the row sorts ahead of "Alpha" and "Zeta".
  list.AddRow("3\tShort row");
  ASSERT_EQ(list.RowCount(), 3);
  EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_EQ(list.RowColour(0), red);
  EXPECT_EQ(list.RowColour(2), cyan);
  EXPECT_EQ(list.Text(0, 1), "Short row");
  EXPECT_EQ(list.Text(0, 2), "");
  EXPECT_EQ(list.Text(1, 2), "Alpha");

  EXPECT_EQ(list.SelectedRow(), -1);
  list.SelectRow(1);
  EXPECT_EQ(list.SelectedRow(), 1);
  list.SelectRow(2);
  EXPECT_EQ(list.SelectedRow(), 2);
  // The selected row is number 1, "Zeta", at place 2. "Aardvark" sorts in above it and moves it to
  // place 3, and the selection has to move along.
  list.AddRow("4\tWeb\tAardvark");
  EXPECT_EQ(list.Text(list.SelectedRow(), 0), "1");
  list.Clear();
  EXPECT_EQ(list.SelectedRow(), -1);
  Settle();
  EXPECT_EQ(selections, 0);
}

TEST_P(ToolkitConformance, OptionButtonsOfAContainerExcludeEachOtherAndCanAllBeUnselected) {
  BuiltWindow& window = Build(SetupWindowLayout());
  auto& explorer = window.Get(setup_controls::kExplorer);
  auto& navigator = window.Get(setup_controls::kNavigator);
  int clicks = 0;
  explorer.OnClick([&] { ++clicks; });
  navigator.OnClick([&] { ++clicks; });
  // The layout describes this button as selected; without that, the next step could not show that
  // selecting one clears the other.
  ASSERT_TRUE(navigator.Checked());
  explorer.SetChecked(true);
  EXPECT_TRUE(explorer.Checked());
  EXPECT_FALSE(navigator.Checked());
  // Clearing the selected button must not bring the other one back: code can leave the group with
  // nothing selected.
  explorer.SetChecked(false);
  EXPECT_FALSE(explorer.Checked());
  EXPECT_FALSE(navigator.Checked());
  navigator.SetChecked(true);
  EXPECT_TRUE(navigator.Checked());
  // A check box elsewhere is no part of the group.
  auto& on_top = window.Get(setup_controls::kOnTop);
  on_top.SetChecked(true);
  EXPECT_TRUE(navigator.Checked());
  EXPECT_TRUE(on_top.Checked());
  Settle();
  EXPECT_EQ(clicks, 0);
}

TEST_P(ToolkitConformance, ControlsKeepTheirOwnVisibleAndEnabledFlags) {
  BuiltWindow& window = Build(EditWindowLayout());
  auto& box = window.Get(edit_controls::kName);
  EXPECT_TRUE(box.IsVisible());  // shown, though its window is not
  box.SetVisible(false);
  EXPECT_FALSE(box.IsVisible());
  box.SetVisible(true);
  box.SetEnabled(false);
  EXPECT_FALSE(box.IsEnabled());
  box.SetEnabled(true);
  EXPECT_TRUE(box.IsEnabled());
  // The euro sign and the dash exist in Windows-1252, the two Chinese characters do not, so the
  // text survives only where the toolkit carries full Unicode.
  box.SetText("\xE2\x82\xAC 5 \xE2\x80\x93 \xE4\xB8\xAD\xE6\x96\x87");
  EXPECT_EQ(box.Text(), "\xE2\x82\xAC 5 \xE2\x80\x93 \xE4\xB8\xAD\xE6\x96\x87");
  auto& label = window.Get(edit_controls::kHelpBar);
  // The three kinds of line break must come back unchanged; unlike the screen reader checks, this
  // one does not even them out.
  label.SetText("two\rlines\r\nand\nmore");
  EXPECT_EQ(label.Text(), "two\rlines\r\nand\nmore");
  auto& tabs = Build(SetupWindowLayout()).Get(setup_controls::kTabs);
  tabs.SetCurrent(1);
  EXPECT_EQ(tabs.Current(), 1);
  tabs.SetCurrent(0);
  EXPECT_EQ(tabs.Current(), 0);
}

TEST_P(ToolkitConformance, WindowStateRoundTrips) {
  BuiltWindow& window = Build(MainWindowLayout());
  Window& frame = window.Frame();
  // The literal is split because a hexadecimal escape takes in each hex digit that follows: the
  // "f" of "fung" would otherwise become part of \xBC.
  frame.SetCaption(
      "Fendrel \xE2\x80\x93 Pr\xC3\xBC"
      "fung");
  EXPECT_EQ(frame.Caption(),
            "Fendrel \xE2\x80\x93 Pr\xC3\xBC"
            "fung");
  EXPECT_FALSE(frame.IsVisible());
  frame.Show();
  Settle();
  EXPECT_TRUE(frame.IsVisible());
  frame.SetOuterSize(213, 100);
  frame.MoveTo({120, 80});
  Settle();
  EXPECT_EQ(frame.Position(), (PixelPoint{120, 80}));
  EXPECT_EQ(frame.OuterRect(), (PixelRect{120, 80, 213, 100}));
  // Only the height changes, from 100 to 121, and the window must keep the place it was moved to.
  frame.SetOuterSize(213, 121);
  Settle();
  EXPECT_EQ(frame.OuterRect(), (PixelRect{120, 80, 213, 121}));
  frame.SetOnTop(true);
  EXPECT_TRUE(frame.OnTop());
  frame.SetOnTop(false);
  EXPECT_FALSE(frame.OnTop());
  frame.SetEnabled(false);
  EXPECT_FALSE(frame.IsEnabled());
  frame.SetEnabled(true);
  EXPECT_TRUE(frame.IsEnabled());
  frame.Hide();
  Settle();
  EXPECT_FALSE(frame.IsVisible());
  EXPECT_FALSE(toolkit().ScreenAreas().empty());
}

// A handler may let its own window go; the window stays usable until the
// handler has returned.
TEST_P(ToolkitConformance, DisposingAWindowInsideItsOwnHandlerIsSafe) {
  // Taken from the toolkit and not from the fixture's Build, because the handler has to give the
  // ownership away.
  std::unique_ptr<BuiltWindow> window = toolkit().Build(EditWindowLayout());
  // Dispose takes the unique_ptr and leaves it null, so the handler reaches the window through
  // this pointer afterwards. It may be used until the handler returns, and not after that.
  BuiltWindow* built = window.get();
  auto& ok = built->Get(edit_controls::kOk);
  bool ran = false;
  std::string caption_after;
  bool enabled_after = false;
  ok.OnClick([&] {
    ran = true;
    toolkit().Dispose(std::move(window));
    caption_after = built->Frame().Caption();
    enabled_after = built->Get(edit_controls::kOk).IsEnabled();
  });
  built->Frame().SetCaption("Going");
  built->Frame().Show();
  Settle();
  GetParam().click(toolkit(), *built, edit_controls::kOk);
  Settle();
  EXPECT_TRUE(ran);
  EXPECT_EQ(window, nullptr);
  EXPECT_EQ(caption_after, "Going");
  EXPECT_TRUE(enabled_after);
  // The toolkit goes on building and showing windows.
  BuiltWindow& next = Build(EditWindowLayout());
  next.Frame().Show();
  Settle();
  EXPECT_TRUE(next.Frame().IsVisible());
}

// The system destroys the windows a window owns with it, hidden ones too (an
// editor owned by a setup window closed by its close command), and those
// they own in turn: they are gone, show no more and are never reported.
TEST_P(ToolkitConformance, ADestroyedOwnerTakesTheWindowsItOwnsWithIt) {
  std::vector<Window*> reports;
  toolkit().OnActiveWindowChanged([&](Window* window) { reports.push_back(window); });
  // Held here so that it can be handed to Dispose. The windows it will own stay with the fixture,
  // whose objects outlive the system windows and can still be asked whether they are gone.
  std::unique_ptr<BuiltWindow> owner = toolkit().Build(SetupWindowLayout());
  BuiltWindow& apart = Build(MainWindowLayout());
  BuiltWindow& hidden = Build(EditWindowLayout());
  BuiltWindow& shown = Build(EditWindowLayout());
  BuiltWindow& below = Build(EditWindowLayout());
  hidden.Frame().SetOwner(&owner->Frame());
  shown.Frame().SetOwner(&owner->Frame());
  // Owned by a window that is itself owned and never shown, so the destruction has to pass down
  // two levels.
  below.Frame().SetOwner(&hidden.Frame());
  apart.Frame().Show();
  owner->Frame().Show();
  shown.Frame().Show();
  Settle();
  toolkit().Dispose(std::move(owner));
  EXPECT_FALSE(hidden.Frame().IsGone()) << "not before the handler has returned";
  Settle();

  for (BuiltWindow* window : {&hidden, &shown, &below}) {
    EXPECT_TRUE(window->Frame().IsGone());
    EXPECT_FALSE(window->Frame().IsVisible());
  }
  EXPECT_FALSE(apart.Frame().IsGone());
  EXPECT_TRUE(apart.Frame().IsVisible());
  apart.Frame().Activate();
  Settle();
  ASSERT_TRUE(apart.Frame().IsActive());
  // Reports from showing and activating the windows earlier are dropped, so the loop below judges
  // just those that arrive after the owned windows are gone.
  reports.clear();
  // Calls on windows that are gone must do nothing: none may show, become active or take the
  // activation from the window that has it.
  hidden.Frame().Show();
  shown.Frame().Activate();
  below.Frame().Show();
  Settle();
  EXPECT_TRUE(apart.Frame().IsActive()) << "the active window stays";
  for (BuiltWindow* window : {&hidden, &shown, &below}) {
    EXPECT_FALSE(window->Frame().IsVisible());
    EXPECT_FALSE(window->Frame().IsActive());
    for (Window* reported : reports) EXPECT_NE(reported, &window->Frame());
  }
  // A window built in its place shows.
  BuiltWindow& anew = Build(EditWindowLayout());
  anew.Frame().SetOwner(&apart.Frame());
  anew.Frame().Show();
  Settle();
  EXPECT_FALSE(anew.Frame().IsGone());
  EXPECT_TRUE(anew.Frame().IsVisible());
}

// Whatever control had the focus when the window was left, the focus that the
// code gives while the window's activation is reported is the one that stays.
TEST_P(ToolkitConformance, AFocusGivenWhileTheActivationIsReportedStays) {
  BuiltWindow& main = Build(MainWindowLayout());
  BuiltWindow& setup = Build(SetupWindowLayout());
  setup.Frame().SetOwner(&main.Frame());
  auto& keywords = main.Get(main_controls::kKeywords);
  auto& button = main.Get(main_controls::kSetup);
  main.Frame().Show();
  Settle();
  // Gives the button the focus before the window is left, so a toolkit that restores the last
  // focus would return to it and override the one the handler gives.
  button.Focus();
  Settle();
  ASSERT_TRUE(button.HasFocus());
  setup.Frame().Show();
  Settle();
  ASSERT_TRUE(setup.Frame().IsActive());

  int reports = 0;
  toolkit().OnActiveWindowChanged([&](Window* window) {
    // The handler also hears of other windows, and of none as a null pointer; those must not move
    // the focus or count.
    if (window != &main.Frame()) return;
    ++reports;
    keywords.Focus();
  });
  setup.Frame().Hide();
  main.Frame().Activate();
  Settle();
  // At least one, since a toolkit may report the same activation more than once.
  EXPECT_GE(reports, 1);
  EXPECT_TRUE(main.Frame().IsActive());
  EXPECT_TRUE(keywords.HasFocus());
  EXPECT_FALSE(button.HasFocus());
}

// A list closed without a choice shows the line it showed before, and its
// handler does not run: the pointer passing over a line chooses nothing.
TEST_P(ToolkitConformance, AListClosedWithoutAChoiceKeepsItsLine) {
  BuiltWindow& main = Build(MainWindowLayout());
  auto& list = main.Get(main_controls::kCategories);
  for (const char* line : {"News", "Reference", "Web"}) list.Add(line);
  list.SetCurrent(0);
  int choices = 0;
  list.OnUserChoice([&] { ++choices; });
  main.Frame().Show();
  Settle();
  EXPECT_TRUE(GetParam().dismiss_list(toolkit(), main, main_controls::kCategories, 2));
  Settle();
  EXPECT_EQ(list.Current(), 0);
  EXPECT_EQ(choices, 0);
}

// A minimized window gives the place and size it comes back to, which is what
// the program saves when it ends minimized.
TEST_P(ToolkitConformance, AMinimizedWindowReportsItsNormalPlace) {
  BuiltWindow& main = Build(MainWindowLayout());
  Window& frame = main.Frame();
  frame.SetOuterSize(213, 121);
  frame.MoveTo({120, 80});
  frame.Show();
  Settle();
  // Confirms the normal place first; otherwise a wrong value after minimizing could stem from the
  // move or the resize.
  ASSERT_EQ(frame.OuterRect(), (PixelRect{120, 80, 213, 121}));
  ASSERT_TRUE(GetParam().minimize(toolkit(), frame));
  EXPECT_EQ(frame.Position(), (PixelPoint{120, 80}));
  EXPECT_EQ(frame.OuterRect(), (PixelRect{120, 80, 213, 121}));
  // Activating brings a minimized window back, and it must return to the same rectangle it
  // reported meanwhile.
  frame.Activate();
  Settle();
  EXPECT_FALSE(GetParam().minimized(toolkit(), frame));
  EXPECT_EQ(frame.OuterRect(), (PixelRect{120, 80, 213, 121}));
}

// Tasks posted from another thread run on the toolkit's own, in the order
// they were posted, once it handles what is waiting.
TEST_P(ToolkitConformance, PostedTasksRunInOrderOnTheToolkitsThread) {
  BuiltWindow& main = Build(MainWindowLayout());
  main.Frame().Show();
  Settle();
  const std::thread::id own = std::this_thread::get_id();
  std::vector<int> ran;
  std::vector<std::thread::id> threads;
  std::thread poster([&] {
    for (int task = 1; task <= 3; ++task) {
      // The task number is captured by value because the loop variable changes and is gone by the
      // time the task runs. The two vectors outlive the tasks, which run in Settle below.
      toolkit().Post([&ran, &threads, task] {
        ran.push_back(task);
        threads.push_back(std::this_thread::get_id());
      });
    }
  });
  // Joined before Settle, so the three tasks are posted by then and the poster has ended.
  poster.join();
  Settle();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  for (const std::thread::id thread : threads) EXPECT_EQ(thread, own);
}

// The windows a window owns, shown or hidden, follow its on-top state, and
// so do the windows they own; a window given an owner takes its state.
TEST_P(ToolkitConformance, OwnedWindowsFollowTheirOwnersOnTopState) {
  BuiltWindow& main = Build(MainWindowLayout());
  BuiltWindow& setup = Build(SetupWindowLayout());
  BuiltWindow& edit = Build(EditWindowLayout());
  setup.Frame().SetOwner(&main.Frame());
  edit.Frame().SetOwner(&setup.Frame());
  main.Frame().Show();
  setup.Frame().Show();
  Settle();
  // Two full rounds, so a state that is taken on once but not given back, or not taken on again,
  // is noticed. The edit window stays hidden throughout.
  for (const bool on_top : {true, false, true, false}) {
    SCOPED_TRACE(on_top ? "on top" : "not on top");
    main.Frame().SetOnTop(on_top);
    Settle();
    EXPECT_EQ(main.Frame().OnTop(), on_top);
    EXPECT_EQ(setup.Frame().OnTop(), on_top);
    EXPECT_EQ(edit.Frame().OnTop(), on_top);
  }
  // The owner is already on top when the new window is attached, so the state has to be taken over
  // by SetOwner itself. No Settle follows, so it must show at once.
  main.Frame().SetOnTop(true);
  BuiltWindow& later = Build(EditWindowLayout());
  later.Frame().SetOwner(&main.Frame());
  EXPECT_TRUE(later.Frame().OnTop());
  main.Frame().SetOnTop(false);
  EXPECT_FALSE(later.Frame().OnTop());
}

}  // namespace

}  // namespace fendrel::ui::conformance
