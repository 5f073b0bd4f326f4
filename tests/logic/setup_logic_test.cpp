// The setup window's routines over the fake toolkit: load, activation, Done
// and the close command, the options, history clearing and the catalogue tab.

#include "LogicFixture.h"
#include "app/Settings.h"

namespace fendrel::testing {
namespace {

using Strings = std::vector<std::string>;

// Adds nothing to the shared fixture; it only gives these tests a suite name. GoogleTest builds a
// new fixture object for each test, so no record, folder or window carries over from one to the
// next.
class SetupLogic : public LogicFixture {};

// The program that opens http addresses, as the registry names it.
const char* const kHttpCommand = "http\\shell\\open\\command";
// Once unescaped this reads "C:\Program Files\Web\browser.exe" "%1". The quotes keep the path with
// its space in one piece, and %1 is where Windows puts the address.
const char* const kBrowserCommand = "\"C:\\Program Files\\Web\\browser.exe\" \"%1\"";

// Opens the window over known values, checks that showing them leaves the record alone, then
// clicks three controls. Each click reaches the record at once, while the strip takes the values
// over only at Done and the window's own help bar follows only at the next opening.
TEST_F(SetupLogic, ShowsTheRecordAndOnlyClicksChangeIt) {
  // The start-up value "2" is an entry number and list rows count from zero, so the selected row
  // expected below is 1.
  IniContent content = ContentWith(NumberedEntries(3), "2");
  content.ontop = "1";
  content.statusbar = "0";
  content.browser = "IE";
  Start(content);
  OpenSetup();

  EXPECT_TRUE(In<FakeCheckBox>(setup_controls::kOnTop).Checked());
  EXPECT_FALSE(In<FakeCheckBox>(setup_controls::kHelpBars).Checked());
  EXPECT_TRUE(In<FakeOptionButton>(setup_controls::kExplorer).Checked());
  EXPECT_FALSE(In<FakeOptionButton>(setup_controls::kNavigator).Checked());
  EXPECT_EQ(StartupBox().Lines(), (Strings{"1", "2", "3"}));
  EXPECT_EQ(StartupBox().Text(), "2");
  EXPECT_EQ(Column(0), (Strings{"1", "2", "3"}));
  EXPECT_EQ(List().RowColour(0), (ui::Rgb{0, 255, 255}));
  EXPECT_EQ(List().SelectedRow(), 1);
  EXPECT_FALSE(MainWin().IsEnabled());
  // Showing changed nothing.
  EXPECT_EQ(record.BrowserChoice, "IE");
  EXPECT_EQ(record.AlwaysOnTop, 1);

  ASSERT_TRUE(In<FakeOptionButton>(setup_controls::kNavigator).UserClick());
  EXPECT_EQ(record.BrowserChoice, "NN");
  EXPECT_FALSE(In<FakeOptionButton>(setup_controls::kExplorer).Checked());
  ASSERT_TRUE(In<FakeCheckBox>(setup_controls::kOnTop).UserClick());
  EXPECT_EQ(record.AlwaysOnTop, 0);
  ASSERT_TRUE(In<FakeCheckBox>(setup_controls::kHelpBars).UserClick());
  EXPECT_EQ(record.HelpBarsOn, 1);
  // Not before Done does the strip take them over.
  EXPECT_TRUE(MainWin().OnTop());
  // The strip is 101 pixels high without its help bar and 121 with it. The record already says on
  // here, so 101 shows that the click alone does not resize the strip.
  EXPECT_EQ(MainWin().OuterRect().height, 101);
  // The help bar of the open window keeps its state until its next activation.
  EXPECT_FALSE(In<FakeLabel>(setup_controls::kHelpBar).IsVisible());

  // Done hides the window and does not destroy it, which is why the window can still be asked for
  // its visibility afterwards.
  Done();
  EXPECT_FALSE(SetupWin().IsVisible());
  EXPECT_TRUE(MainWin().IsEnabled());
  EXPECT_TRUE(MainWin().IsActive());
  EXPECT_FALSE(MainWin().OnTop());
  EXPECT_EQ(MainWin().OuterRect().height, 121);

  OpenSetup();
  EXPECT_TRUE(In<FakeLabel>(setup_controls::kHelpBar).IsVisible());
}

TEST_F(SetupLogic, DefaultBrowserOptionShowsTheChoiceAndAClickMakesIt) {
  // The command has to be in the registry before Start, because the browsers found decide which
  // options the setup window enables.
  registry->defaults[kHttpCommand] = kBrowserCommand;
  IniContent content = ContentWith(NumberedEntries(2));
  content.browser = "DEFAULT";
  Start(content);
  OpenSetup();
  // These references are used again after Done and a second opening. That works because Done only
  // hides the window; after the close command, which lets the window go, they would dangle.
  auto& explorer = In<FakeOptionButton>(setup_controls::kExplorer);
  auto& navigator = In<FakeOptionButton>(setup_controls::kNavigator);
  auto& default_browser = In<FakeOptionButton>(setup_controls::kDefaultBrowser);
  EXPECT_TRUE(default_browser.IsEnabled());
  EXPECT_TRUE(default_browser.Checked());
  EXPECT_FALSE(explorer.Checked());
  EXPECT_FALSE(navigator.Checked());
  EXPECT_EQ(record.BrowserChoice, "DEFAULT");

  // The clicks go round all three options, and after each one the record must hold the matching
  // word. The last click returns to DEFAULT, so that is the value that Done, the reopening and the
  // saved file have to carry.
  ASSERT_TRUE(explorer.UserClick());
  EXPECT_EQ(record.BrowserChoice, "IE");
  EXPECT_FALSE(default_browser.Checked());
  ASSERT_TRUE(default_browser.UserClick());
  EXPECT_EQ(record.BrowserChoice, "DEFAULT");
  EXPECT_FALSE(explorer.Checked());
  EXPECT_FALSE(navigator.Checked());
  ASSERT_TRUE(navigator.UserClick());
  EXPECT_EQ(record.BrowserChoice, "NN");
  ASSERT_TRUE(default_browser.UserClick());
  Done();

  // Shown again from the record at the next opening, and saved at the end.
  OpenSetup();
  EXPECT_TRUE(default_browser.Checked());
  Done();
  // The strip is disabled while the setup window is open, so Done comes first. The settings file
  // is read only after Quit has saved it.
  ASSERT_TRUE(Button(main_controls::kQuit).UserClick());
  // The search text includes the line end, so a longer value that merely begins with DEFAULT would
  // not match.
  EXPECT_NE(folder.ReadIni().find("browser=DEFAULT\r\n"), std::string::npos);
}

TEST_F(SetupLogic, DrumsFollowTheHistoryAndClearingEmptiesIt) {
  IniContent content = ContentWith(NumberedEntries(2));
  content.history = {"one", "two"};
  Start(content);
  OpenSetup();
  auto& glowing = In<FakePictureButton>(setup_controls::kDrumGlowing);
  auto& plain = In<FakePictureButton>(setup_controls::kDrum);
  EXPECT_TRUE(glowing.IsVisible());
  EXPECT_FALSE(plain.IsVisible());
  // One click has to empty both the record's history and the keyword box's list, and swap the two
  // drums at once, without the window being opened again.
  ASSERT_TRUE(glowing.UserClick());
  EXPECT_TRUE(record.History.Items().empty());
  EXPECT_TRUE(Keywords().Items().empty());
  EXPECT_FALSE(glowing.IsVisible());
  EXPECT_TRUE(plain.IsVisible());
}

// The file says Navigator in every row.
TEST_F(SetupLogic, BrowserOptionsFollowWhatDetectionFound) {
  // The first three flags say what the registry offers, the rest what the window must show and the
  // record must hold. With only Explorer found, the file's NN becomes IE; with Explorer and a
  // default browser it becomes DEFAULT, so the default browser goes before Explorer. With nothing
  // found, NN stays in the record although no option is enabled or checked.
  const struct {
    bool navigator;
    bool explorer;
    bool default_browser;
    bool option1_enabled, option1_checked, option2_enabled, option2_checked;
    bool option3_enabled, option3_checked;
    const char* choice;
  } rows[] = {
      {false, true, false, true, true, false, false, false, false, "IE"},
      {true, false, false, false, false, true, true, false, false, "NN"},
      {false, false, false, false, false, false, false, false, false, "NN"},
      {true, true, true, true, false, true, true, true, false, "NN"},
      {false, true, true, true, false, false, false, true, true, "DEFAULT"},
      {false, false, true, false, false, false, false, true, true, "DEFAULT"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.navigator ? "NN" : "-") + (row.explorer ? "IE" : "-") +
                 (row.default_browser ? "DEFAULT" : "-"));
    // Every row gets its own registry, folder, record, services and toolkit in place of the
    // fixture's, so what one row detects or asks cannot leak into the next.
    auto own = std::make_unique<FakeRegistry>();
    // Serves only as a source of registry values: the row copies from it just the keys of the
    // browsers it wants found.
    auto both = FakeRegistry::WithBothBrowsers();
    if (row.navigator) own->defaults[kNavigatorKey] = both->defaults[kNavigatorKey];
    if (row.explorer) own->defaults[kExplorerKey] = both->defaults[kExplorerKey];
    if (row.default_browser) own->defaults[kHttpCommand] = kBrowserCommand;
    FixtureFolder own_folder;
    ProgramRecord own_record;
    ScriptedServices own_services(own_record);
    FakeToolkit own_toolkit(own_services.prompt, own_services.files);
    own_folder.WriteIni(ContentWith(NumberedEntries(2)));
    own_record.ProgramDir = own_folder.Path();
    // The one box when nothing can open an address, at start.
    if (!row.navigator && !row.explorer && !row.default_browser) {
      // Queued before Start because the box comes up during it. The count of one is checked at
      // both openings, so opening the setup window must not ask a second time.
      own_services.prompt.Queue(UserPrompt::Answer::Ok);
    }
    {
      // The inner scope destroys the windows while the record, services and toolkit they refer to
      // are still alive. The flush after the scope then runs with the windows already gone.
      WindowSet windows(own_record, own_toolkit, own_services.Get());
      windows.Main().Start(*own);
      // Shown by Done-closed and by newly created windows alike.
      for (int opening = 0; opening < 2; ++opening) {
        ASSERT_TRUE(
            own_toolkit.Window("main")->Fake<FakePictureButton>(main_controls::kSetup).UserClick());
        // Looked up only after the click, since the first opening is what creates the window.
        FakeWindow& setup = *own_toolkit.Window("setup");
        auto& option1 = setup.Fake<FakeOptionButton>(setup_controls::kExplorer);
        auto& option2 = setup.Fake<FakeOptionButton>(setup_controls::kNavigator);
        auto& option3 = setup.Fake<FakeOptionButton>(setup_controls::kDefaultBrowser);
        EXPECT_EQ(option1.IsEnabled(), row.option1_enabled);
        EXPECT_EQ(option1.Checked(), row.option1_checked);
        EXPECT_EQ(option2.IsEnabled(), row.option2_enabled);
        EXPECT_EQ(option2.Checked(), row.option2_checked);
        EXPECT_EQ(option3.IsEnabled(), row.option3_enabled);
        EXPECT_EQ(option3.Checked(), row.option3_checked);
        // No box while anything can open an address.
        EXPECT_EQ(own_services.prompt.asked.size(),
                  row.navigator || row.explorer || row.default_browser ? 0u : 1u);
        EXPECT_EQ(own_record.BrowserChoice, row.choice);
        // The first pass sees a newly created window and leaves by Done, so the second pass sees
        // the same window shown again. The second pass then leaves by the close command.
        if (opening == 0) {
          ASSERT_TRUE(setup.Fake<FakeButton>(setup_controls::kDone).UserClick());
        } else {
          setup.UserClose();
        }
        own_toolkit.Flush();
      }
    }
    own_toolkit.Flush();
  }
}

// The main window's routine sets the strip's height once per run.
TEST_F(SetupLogic, MainRunsItsRoutineOnceWhicheverWayTheWindowCloses) {
  Start(ContentWith(NumberedEntries(3)));
  // Done goes first and the close command last, because the checks after the loop need the window
  // to be gone.
  for (bool by_command : {false, true}) {
    SCOPED_TRACE(by_command ? "close command" : "Done");
    OpenSetup();
    // Read after the window has opened, so the difference counts only the resizes that closing
    // causes.
    const int before = MainWin().Resizes();
    if (by_command) {
      SetupWin().UserClose();
    } else {
      Done();
    }
    // Flushing before the count lets anything still waiting run first, so a second, delayed run of
    // the main routine would show up as a difference of 2.
    toolkit.Flush();
    EXPECT_TRUE(MainWin().IsActive());
    EXPECT_TRUE(MainWin().IsEnabled());
    EXPECT_EQ(MainWin().Resizes() - before, 1);
  }
  // The close command let the window go; the next opening builds it anew.
  EXPECT_EQ(toolkit.Window("setup"), nullptr);
  OpenSetup();
  EXPECT_TRUE(SetupWin().IsVisible());
  EXPECT_EQ(In<FakeTabs>(setup_controls::kTabs).Current(), 2);
}

TEST_F(SetupLogic, ADisabledWindowClickedNeverRunsItsRoutine) {
  Start(ContentWith(NumberedEntries(3)));
  OpenSetup();
  const int main_before = MainWin().Resizes();
  // A click on the disabled strip lands on the setup window, as on Windows.
  toolkit.UserActivate(MainWin());
  EXPECT_TRUE(SetupWin().IsActive());
  // A window manager that activates it anyway changes nothing either.
  toolkit.UserLeaves();
  // A marker: the strip is not on top, so if its routine ran it would take this value over and the
  // check on OnTop would fail. The tracker is then called directly to play an activation that
  // ignores the disabled state.
  record.AlwaysOnTop = 1;
  Windows().Tracker().Changed(&MainWin());
  EXPECT_EQ(MainWin().Resizes(), main_before);
  EXPECT_FALSE(MainWin().OnTop());

  ClickEdit();
  ASSERT_TRUE(EditWin().IsVisible());
  // The name is typed before the setup window is reported active, so the test also shows that the
  // report costs the user nothing: Ok still saves to entry 1, and the list keeps three rows.
  Box(edit_controls::kName).UserType("Renamed");
  Windows().Tracker().Changed(&SetupWin());
  EXPECT_EQ(record.EditorMode, EditorMode::Edit);  // the setup routine did not run
  Ok();
  EXPECT_EQ(record.Catalogue.Entry(1).name, "Renamed");
  EXPECT_FALSE(EditWin().IsVisible());
  EXPECT_EQ(record.EditorMode, EditorMode::None);
  EXPECT_EQ(Column(2), (Strings{"Renamed", "Engine 2", "Engine 3"}));
}

TEST_F(SetupLogic, CloseCommandWaitsWhileTheEditorIsOpen) {
  Start(ContentWith(NumberedEntries(2)));
  OpenSetup();
  ClickEdit();
  SetupWin().UserClose();
  // Gives a close that was merely put off the chance to happen before the window is looked for.
  toolkit.Flush();
  ASSERT_NE(toolkit.Window("setup"), nullptr);
  EXPECT_TRUE(EditWin().IsVisible());
  Cancel();
  EXPECT_TRUE(SetupWin().IsActive());
}

TEST_F(SetupLogic, OnlyAPickFromTheStartupBoxSetsTheStartupEntry) {
  Start(ContentWith(NumberedEntries(5), "2"));
  OpenSetup();
  // Typing and picking differ: typed text leaves the record's start-up entry at 2, while a pick
  // sets it.
  StartupBox().UserType("3");
  EXPECT_EQ(record.Catalogue.StartupEngine, "2");
  // A deletion reloads the window: the box shows the start-up entry again.
  List().UserSelectRow(4);
  // The answer has to be waiting before the click that asks for it. Row 4 is entry 5, so deleting
  // it leaves the start-up entry's number alone, and the typed 3 gives way to 2.
  services.prompt.Queue(UserPrompt::Answer::Yes);
  ASSERT_TRUE(SetupButton(setup_controls::kDelete).UserClick());
  EXPECT_EQ(StartupBox().Text(), "2");
  // Lines count from zero, so pick 2 is the line "3".
  StartupBox().UserPick(2);
  EXPECT_EQ(record.Catalogue.StartupEngine, "3");
  // Only four entries are left, so 7 names none of them. The window set still keeps it as the
  // box's text, while the record stays at the picked 3.
  StartupBox().UserType("7");
  EXPECT_EQ(Windows().StartupText(), "7");
  EXPECT_EQ(record.Catalogue.StartupEngine, "3");
}

// The close command runs Done's steps and then lets the window go: the number
// typed into the start-up box is kept as Done keeps it, for the next opening
// and for the file.
TEST_F(SetupLogic, ANumberTypedBeforeTheCloseCommandIsKept) {
  Start(ContentWith(NumberedEntries(5), "2"));
  OpenSetup();
  StartupBox().UserType("4");
  SetupWin().UserClose();
  toolkit.Flush();
  // With the window gone, the typed 4 can no longer come from its box; it must have been kept
  // outside the window.
  ASSERT_EQ(toolkit.Window("setup"), nullptr);
  EXPECT_EQ(Windows().StartupText(), "4");
  OpenSetup();
  EXPECT_EQ(StartupBox().Text(), "4");
}

TEST_F(SetupLogic, DeletingEntryThreeOfFiveRenumbersAndSelectsTheLast) {
  Start(ContentWith(NumberedEntries(5), "3"));
  OpenSetup();
  List().UserSelectRow(2);
  EXPECT_EQ(record.Catalogue.CurrentEngine, 3);
  // No is played first to show that the entry survives a refusal; the same click with Yes then
  // deletes it.
  services.prompt.Queue(UserPrompt::Answer::No);
  ASSERT_TRUE(SetupButton(setup_controls::kDelete).UserClick());
  EXPECT_EQ(record.Catalogue.EngineCount, 5);
  services.prompt.Queue(UserPrompt::Answer::Yes);
  ASSERT_TRUE(SetupButton(setup_controls::kDelete).UserClick());
  ASSERT_EQ(services.prompt.asked.size(), 2u);
  EXPECT_EQ(services.prompt.asked[1].text, "Delete this entry ?");
  EXPECT_EQ(services.prompt.asked[1].buttons, UserPrompt::Buttons::YesNo);
  EXPECT_EQ(services.prompt.asked[1].icon, UserPrompt::Icon::Critical);
  // Engines 1, 2, 4 and 5 remain and are renumbered 1 to 4. The selection goes to the last row, 3,
  // which is Engine 5. The start-up number stays 3 and so now stands for Engine 4.
  EXPECT_EQ(Column(0), (Strings{"1", "2", "3", "4"}));
  EXPECT_EQ(Column(2), (Strings{"Engine 1", "Engine 2", "Engine 4", "Engine 5"}));
  EXPECT_EQ(List().SelectedRow(), 3);
  EXPECT_EQ(StartupBox().Lines(), (Strings{"1", "2", "3", "4"}));
  EXPECT_EQ(StartupBox().Text(), "3");
  Done();
  // The strip takes the entry selected in the list, not the start-up entry, which would be Engine
  // 4.
  EXPECT_EQ(Engines().CurrentText(), "Engine 5");
}

TEST_F(SetupLogic, EditAndDeleteWithNoEntryToActOnOnlySaySo) {
  // The start-up value names entry 1 although the catalogue is empty, so a number alone must not
  // count as an entry to act on.
  Start(ContentWith({}, "1"));
  OpenSetup();
  services.prompt.Queue(UserPrompt::Answer::Ok);
  services.prompt.Queue(UserPrompt::Answer::Ok);
  ASSERT_TRUE(SetupButton(setup_controls::kDelete).UserClick());
  ASSERT_TRUE(SetupButton(setup_controls::kEdit).UserClick());
  ASSERT_EQ(services.prompt.asked.size(), 2u);
  for (const auto& asked : services.prompt.asked) {
    EXPECT_EQ(asked.text, "Please select an entry first.");
  }
  EXPECT_EQ(record.Catalogue.EngineCount, 0);
  EXPECT_EQ(toolkit.Window("edit"), nullptr);
}

TEST_F(SetupLogic, HeaderSortSurvivesRebuildsAddEditAndHiding) {
  std::vector<EngineEntry> entries = {Entry("Zeta", "Web"), Entry("Alpha", "News"),
                                      Entry("Alpha", "Web"), Entry("Beta", "News")};
  Start(ContentWith(entries));
  OpenSetup();
  // Entries 2 and 4 are News, 3 and 1 are Web. Within Web, Alpha (3) comes before Zeta (1), so
  // rows with equal keys do not simply fall back to number order.
  List().UserClickHeader(1);
  EXPECT_EQ(Column(0), (Strings{"2", "4", "3", "1"}));
  List().UserClickHeader(2);
  EXPECT_EQ(Column(0), (Strings{"2", "3", "4", "1"}));
  Done();
  OpenSetup();
  EXPECT_EQ(Column(0), (Strings{"2", "3", "4", "1"}));

  // The new entry gets number 5 but is shown at row 3, between Beta and Zeta, because the name
  // order still holds. The selection goes to it there.
  ClickAdd();
  TypeEntry(Entry("Gamma", "Web"));
  Ok();
  EXPECT_EQ(Column(2), (Strings{"Alpha", "Alpha", "Beta", "Gamma", "Zeta"}));
  EXPECT_EQ(List().SelectedRow(), 3);
  EXPECT_EQ(List().Text(3, 0), "5");

  List().UserSelectRow(0);  // Alpha, News
  // Row 0 is entry 2. Renamed to Omega it moves down to row 3, and the selection has to follow the
  // entry, not the row, so the selected row still reads 2.
  ClickEdit();
  Box(edit_controls::kName).UserType("Omega");
  Ok();
  EXPECT_EQ(Column(2), (Strings{"Alpha", "Beta", "Gamma", "Omega", "Zeta"}));
  EXPECT_EQ(List().Text(List().SelectedRow(), 0), "2");

  // Sorting by number brings back the catalogue's own order, which shows that the sorts moved only
  // the rows and never the entries.
  List().UserClickHeader(0);
  EXPECT_EQ(Column(0), (Strings{"1", "2", "3", "4", "5"}));
}

TEST_F(SetupLogic, ARunThatNeverOpensItSavesItsTwoValuesAsRead) {
  // "x7" is not a number, so it comes through unchanged only if the text is saved as it was read.
  // With the setup window never opened, neither value can come from its controls.
  IniContent content = ContentWith(NumberedEntries(2), "x7");
  content.ontop = "1";
  Start(content);
  ASSERT_TRUE(Button(main_controls::kQuit).UserClick());
  const std::string saved = folder.ReadIni();
  EXPECT_NE(saved.find("ontop=1"), std::string::npos);
  EXPECT_NE(saved.find("startup=x7"), std::string::npos);
  EXPECT_EQ(toolkit.quits, 1);
}

TEST_F(SetupLogic, HelpBarNamesTheControlUnderThePointer) {
  Start(ContentWith(NumberedEntries(2)));
  OpenSetup();
  auto& bar = In<FakeLabel>(setup_controls::kHelpBar);
  // The order matters: the two empty rows each follow a row with a text, so they show that a
  // control without one, or the bare window, clears the bar and does not leave the last text
  // standing.
  const std::pair<std::string, const char*> rows[] = {
      {setup_controls::kUnused1, "For Future Use"},
      {setup_controls::kDone, "Return to the Main Menu"},
      {setup_controls::kDefaultBrowser, "Choose your Default Browser"},
      {setup_controls::kHistoryFrame, "Clear Search History"},
      {setup_controls::kTabs, ""},
      {setup_controls::kStartupBox, "Select id. to use at Startup"},
      {"setup", ""}};
  for (const auto& [name, text] : rows) {
    SetupWin().UserHover(name);
    EXPECT_EQ(bar.Text(), text) << name;
  }
}

}  // namespace
}  // namespace fendrel::testing
