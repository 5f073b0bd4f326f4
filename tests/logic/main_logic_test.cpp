// The main window's routines over the fake toolkit: start-up, the lists and
// their handlers, the actions, the setup action and the shutdown.

#include <filesystem>

#include "LogicFixture.h"
#include "store/LogoPath.h"

namespace fendrel::testing {
namespace {

using Strings = std::vector<std::string>;

class MainLogic : public LogicFixture {};

TEST_F(MainLogic, StartShowsTheStartupEntryOnce) {
  Start(CatalogueContent(folder));

  // Categories that differ only in case are kept as two lines, each with engines of its own.
  EXPECT_EQ(Categories().Lines(), (Strings{"Reference", "reference", "Web"}));
  EXPECT_EQ(Categories().CurrentText(), "Web");
  EXPECT_EQ(Engines().Lines(), (Strings{"Archive", "Bing", "Google"}));
  EXPECT_EQ(Engines().CurrentText(), "Bing");
  // Bing is entry 2 of the catalogue but the second line of three in its category; the record
  // holds the catalogue number, not the row.
  EXPECT_EQ(record.Catalogue.CurrentEngine, 2);
  EXPECT_EQ(record.CategoryClickGuard, CategoryClickGuard::Off);
  EXPECT_TRUE(Button(main_controls::kLogo).IsVisible());
  EXPECT_TRUE(Button(main_controls::kSearch).IsVisible());
  EXPECT_FALSE(Button(main_controls::kAdvanced).IsVisible());
  EXPECT_EQ(Button(main_controls::kLogo).PicturePath(),
            PictureFilePath(folder.Path() + "\\logo\\red.bmp"));
  // The routine ran once: the logo was read once although two routines show it.
  EXPECT_EQ(Button(main_controls::kLogo).Decodes(), 1);
  EXPECT_EQ(Button(main_controls::kLogo).AccessibleName(), "Home page of Bing");
  EXPECT_TRUE(Keywords().HasFocus());
  EXPECT_TRUE(MainWin().IsActive());
  // 121 is the height of the strip with its help bar; without the bar it is 101.
  EXPECT_EQ(MainWin().OuterRect(), (ui::PixelRect{200, 100, 213, 121}));
}

TEST_F(MainLogic, ChoosingACategoryShowsItsFirstEngine) {
  Start(CatalogueContent(folder));
  Categories().UserChoose("Reference");
  EXPECT_EQ(Engines().Lines(), (Strings{"Britannica", "Wikipedia"}));
  EXPECT_EQ(Engines().CurrentText(), "Britannica");
  // First means first in the list, not lowest in number: Britannica is entry 7, the last in the
  // catalogue, and still stands before Wikipedia.
  EXPECT_EQ(record.Catalogue.CurrentEngine, 7);
  EXPECT_FALSE(Button(main_controls::kLogo).HasPicture());  // Britannica has no logo
  EXPECT_EQ(Button(main_controls::kLogo).AccessibleName(), "Home page of Britannica");
}

TEST_F(MainLogic, SearchComposesTheAddressAndRemembersTheKeywords) {
  Start(CatalogueContent(folder));
  Keywords().UserType("new  york & co?");
  Keywords().UserPressEnter();
  // The address is the entry's prefix, the keywords and its suffix "&form=x". Each blank becomes a
  // plus sign, so two blanks give two, while & and ? go through as typed. The history and the box
  // keep the keywords as the user wrote them.
  ASSERT_EQ(services.opener.Addresses(), (Strings{"http://b.test/s?q=new++york+&+co?&form=x"}));
  EXPECT_EQ(Keywords().Items(), (Strings{"new  york & co?"}));
  EXPECT_EQ(Keywords().Text(), "new  york & co?");
}

TEST_F(MainLogic, AnActionEntryDeletedSinceReadsAsNoEntry) {
  Start(CatalogueContent(folder));
  Keywords().UserType("foo bar");
  Keywords().UserPressEnter();  // ActionEngine 2
  OpenSetup();
  ASSERT_TRUE(SetupWin().IsVisible());
  // With every entry deleted nothing matches the lists and the number left
  // names a freed slot.
  for (int i = 0; i < 7; ++i) {
    // Each delete asks for confirmation while the click is running, so a Yes is queued before
    // every click.
    services.prompt.Queue(UserPrompt::Answer::Yes);
    ASSERT_TRUE(SetupButton(setup_controls::kDelete).UserClick());
  }
  ASSERT_EQ(record.Catalogue.EngineCount, 0);
  ASSERT_TRUE(SetupButton(setup_controls::kDone).UserClick());
  Keywords().UserPressEnter();
  // The keywords are still in the box from the first search. With no entry left there is neither
  // prefix nor suffix, and only "foo+bar" is opened.
  EXPECT_EQ(services.opener.Addresses().back(), "foo+bar");
}

TEST_F(MainLogic, EnterSearchesEvenWithTheSearchButtonHidden) {
  Start(CatalogueContent(folder));
  Categories().UserChoose("reference");  // wiki: no prefix
  EXPECT_FALSE(Button(main_controls::kSearch).IsVisible());
  Keywords().UserType("x y");
  Keywords().UserPressEnter();
  // The entry has a suffix but no prefix, so the address is the keywords with "#end" behind them.
  EXPECT_EQ(services.opener.Addresses(), (Strings{"x+y#end"}));
  EXPECT_TRUE(Keywords().HasFocus());
}

TEST_F(MainLogic, HomeAndAdvancedPagesOpenTheirAddressesAndLeaveTheKeywordsAlone) {
  Start(CatalogueContent(folder));
  Engines().UserChoose("Google");
  Keywords().UserType("typed");
  ASSERT_TRUE(Button(main_controls::kLogo).UserClick());
  ASSERT_TRUE(Button(main_controls::kAdvanced).UserClick());
  EXPECT_EQ(services.opener.Addresses(), (Strings{"http://g.test/", "http://g.test/adv"}));
  // Only a search puts keywords into the history; opening a page of the engine leaves the typed
  // text unrecorded.
  EXPECT_TRUE(Keywords().Items().empty());
  EXPECT_EQ(Keywords().Text(), "typed");
}

TEST_F(MainLogic, HistoryKeepsFiveDistinctNewestFirst) {
  Start(CatalogueContent(folder));
  for (const char* keyword : {"a", "b", "c", "A", "d", "b", "e", ""}) {
    Keywords().UserType(keyword);
    Keywords().UserPressEnter();
  }
  // The second "b" is already in the list and stays where it is instead of moving to the front.
  // "e" then goes in front of "d", and the empty text at the end adds nothing. Five are kept, so
  // "b" is now the oldest and "a" is no longer there.
  EXPECT_EQ(Keywords().Items(), (Strings{"e", "d", "A", "c", "b"}));
  EXPECT_EQ(record.History.Items(), Keywords().Items());
}

TEST_F(MainLogic, EmptyCatalogueLeavesListsEmptyAndActionButtonsHidden) {
  Start(ContentWith({}));
  EXPECT_EQ(Categories().Count(), 0);
  EXPECT_EQ(Engines().Count(), 0);
  // These three buttons act on an entry, so they are hidden when there is none. Enter still works
  // and sends the bare keywords.
  for (const auto name : {main_controls::kLogo, main_controls::kAdvanced, main_controls::kSearch}) {
    EXPECT_FALSE(Button(name).IsVisible()) << name.text;
  }
  Keywords().UserType("k w");
  Keywords().UserPressEnter();
  EXPECT_EQ(services.opener.Addresses(), (Strings{"k+w"}));
}

TEST_F(MainLogic, NoCategoryShownLeavesTheUsersNextCategoryChoiceWorking) {
  IniContent content = CatalogueContent(folder);
  content.startup = "5";  // Loose: no category
  Start(content);
  // -1 is no line selected. The engine list is not empty for that: it shows the entries that have
  // no category either.
  EXPECT_EQ(Categories().Current(), -1);
  EXPECT_EQ(Engines().Lines(), (Strings{"Loose"}));
  Categories().UserChoose("Web");
  EXPECT_EQ(Engines().CurrentText(), "Archive");
}

TEST_F(MainLogic, PlacementFollowsTheSettingsAndStaysReachable) {
  // The file holds twips, 15 to a pixel at normal scale: 3000 and 1500 give 200 and 100. 900000
  // gives 60000, far right of the screens, so the strip is moved to where its right edge meets
  // that of the screen: 1024 less its width of 213 is 811. The height on the screen was fine and
  // stays 100.
  const struct {
    const char* left;
    const char* top;
    ui::PixelPoint place;
  } rows[] = {
      {"3000", "1500", {200, 100}},
      {"22", "-22", {1, -1}},          // 1.466 and -1.466 round to the nearest
      {"900000", "1500", {811, 100}},  // off every screen: back on the first
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.left) + "," + row.top);
    // Every row starts a program of its own, so no place is carried over from the row before.
    FixtureFolder own;
    ProgramRecord own_record;
    ScriptedServices own_services(own_record);
    FakeToolkit kit(own_services.prompt, own_services.files);
    // A second screen above the first: a place a pixel above the first is whole on the two.
    kit.screens = {{0, 0, 1024, 768}, {0, -768, 1024, 768}};
    IniContent content = ContentWith(NumberedEntries(1));
    content.left = row.left;
    content.top = row.top;
    own.WriteIni(content);
    own_record.ProgramDir = own.Path();
    WindowSet windows(own_record, kit, own_services.Get());
    windows.Main().Start(*registry);
    EXPECT_EQ(kit.Window("main")->Position(), row.place);
  }
}

// The file keeps the place in twips: on a screen of 144 or 192 dots per inch
// a pixel is 10 or 7.5 of them, and a place saved there comes back to the pixel.
TEST_F(MainLogic, PlacesAreTwipsAtEveryScale) {
  // At scale 2.0, 201 pixels are 201 * 7.5 = 1507.5 twips, saved as 1508; read back, 1508 / 7.5 is
  // 201.07 and rounds to 201. For -3 it is -22.5, saved as -23, which is -3.07 and rounds to -3.
  // Halves round away from zero on both sides.
  const struct {
    double scale;
    ui::PixelPoint place;
    const char* saved;
    ui::PixelPoint read_back;
  } rows[] = {
      {1.0, {201, 103}, "left=3015\r\ntop=1545\r\n", {201, 103}},
      {1.5, {201, 103}, "left=2010\r\ntop=1030\r\n", {201, 103}},
      {2.0, {201, 103}, "left=1508\r\ntop=773\r\n", {201, 103}},
      {2.0, {-3, 0}, "left=-23\r\ntop=0\r\n", {-3, 0}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.scale);
    FixtureFolder own;
    own.WriteIni(ContentWith(NumberedEntries(1)));
    std::string saved;
    // The first run saves the place and the second, with a new record and toolkit, can know it
    // only from the file. The second run then saves again, so the text compared after the loop has
    // been through a full round and must not have drifted.
    for (int run = 0; run < 2; ++run) {
      ProgramRecord own_record;
      ScriptedServices own_services(own_record);
      FakeToolkit kit(own_services.prompt, own_services.files);
      kit.dpi_scale = row.scale;
      // The screen begins at -100, so the place at -3 lies on it and is not pulled back.
      kit.screens = {{-100, 0, 2048, 1536}};
      own_record.ProgramDir = own.Path();
      WindowSet windows(own_record, kit, own_services.Get());
      windows.Main().Start(*registry);
      FakeWindow& main = *kit.Window("main");
      if (run == 1) {
        EXPECT_EQ(main.Position(), row.read_back);
      }
      main.MoveTo(row.place);
      // Closing the main window is what writes the file.
      main.UserClose();
      saved = own.ReadIni();
    }
    EXPECT_NE(saved.find(row.saved), std::string::npos) << saved;
  }
}

// The strip comes up whole, help bar included, at the height the activation
// gives it; a place where all of it shows is kept to the pixel.
TEST_F(MainLogic, AFarOrHalfHiddenPlaceBringsTheWholeStripOnTheScreen) {
  const ui::PixelRect laptop{0, 0, 1280, 800};
  // Far places are moved to the bottom right corner: 1280 - 213 = 1067 across, and down 800 - 121
  // = 679 with the help bar or 800 - 101 = 699 without. 10500 twips are 700 pixels, where the
  // strip would end at 821 or 801, so even the single pixel too many moves it. 16005 and 10185 are
  // exactly 1067 and 679, where the strip just fits and stays.
  const struct {
    const char* left;
    const char* top;
    const char* statusbar;
    ui::PixelRect outer;
  } rows[] = {
      {"30000", "20000", "1", {1067, 679, 213, 121}},
      {"30000", "20000", "0", {1067, 699, 213, 101}},
      {"1500", "10500", "1", {100, 679, 213, 121}},  // 700: the caption on, the help bar off
      {"1500", "10500", "0", {100, 699, 213, 101}},
      {"3000", "1500", "1", {200, 100, 213, 121}},
      {"16005", "10185", "1", {1067, 679, 213, 121}},  // the bottom right corner, exactly
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.left) + "," + row.top + " statusbar=" + row.statusbar);
    FixtureFolder own;
    ProgramRecord own_record;
    ScriptedServices own_services(own_record);
    FakeToolkit kit(own_services.prompt, own_services.files);
    kit.screens = {laptop};
    IniContent content = ContentWith(NumberedEntries(1));
    content.left = row.left;
    content.top = row.top;
    // The height depends on the help bar, so the place has to be corrected with the bar already
    // taken into account.
    content.statusbar = row.statusbar;
    own.WriteIni(content);
    own_record.ProgramDir = own.Path();
    WindowSet windows(own_record, kit, own_services.Get());
    windows.Main().Start(*registry);
    const ui::PixelRect outer = kit.Window("main")->OuterRect();
    EXPECT_EQ(outer, row.outer) << outer.x << "," << outer.y << " " << outer.width << "x"
                                << outer.height;
  }
}

TEST_F(MainLogic, NoBrowserFoundIsToldAndStartUpGoesOn) {
  // An empty registry has no browser in it. It is put in place before Start, which does the
  // looking, and the answer is queued early because the box comes up during Start.
  registry = std::make_unique<FakeRegistry>();
  services.prompt.Queue(UserPrompt::Answer::Ok);
  Start(CatalogueContent(folder));
  ASSERT_EQ(services.prompt.asked.size(), 1u);
  EXPECT_EQ(services.prompt.asked[0].text,
            "Both Netscape Navigator\rand Internet Explorer are\rnot found on your "
            "computer\r\rFendrel will not function !");
  EXPECT_EQ(Engines().CurrentText(), "Bing");
}

// A machine of today: neither browser, but a default browser. Nothing is
// said, the choice moves to it, searches go to it and the file keeps it.
TEST_F(MainLogic, OnlyADefaultBrowserStartsWithoutABoxAndSearchesGoToIt) {
  registry = std::make_unique<FakeRegistry>();
  registry->defaults["http\\shell\\open\\command"] = "\"C:\\Web\\browser.exe\" \"%1\"";
  IniContent content = CatalogueContent(folder);
  // The file asks for a browser that this registry does not have, so the choice has to move for
  // the search to work.
  content.browser = "NN";
  Start(content);
  EXPECT_TRUE(services.prompt.asked.empty());
  EXPECT_EQ(record.BrowserChoice, "DEFAULT");
  Keywords().UserType("two words");
  Keywords().UserPressEnter();
  ASSERT_EQ(services.opener.opened.size(), 1u);
  EXPECT_EQ(services.opener.opened[0].browser, "DEFAULT");
  ASSERT_TRUE(Button(main_controls::kQuit).UserClick());
  // The moved choice is saved as well, so the next start finds it in the file.
  EXPECT_NE(folder.ReadIni().find("browser=DEFAULT\r\n"), std::string::npos);
}

// Without a settings file the program starts from the shipped one, which
// chooses the default browser even where both old browsers are there.
TEST_F(MainLogic, TheShippedSettingsChooseTheDefaultBrowser) {
  registry->defaults["http\\shell\\open\\command"] = "\"C:\\Web\\browser.exe\" \"%1\"";
  // No settings file was written to the folder, which is what makes the program take the shipped
  // settings.
  StartFromFolder();
  ASSERT_TRUE(record.Profile.StartedFromShipped());
  EXPECT_TRUE(services.prompt.asked.empty());
  EXPECT_EQ(record.BrowserChoice, "DEFAULT");
  OpenSetup();
  EXPECT_TRUE(In<FakeOptionButton>(setup_controls::kDefaultBrowser).Checked());
}

// Both ways out must do the same work, so each is run in a folder of its own and the two saved
// files are compared at the end.
TEST_F(MainLogic, QuitAndCloseSaveTheSameFileOnceAndEnd) {
  std::string files[2];
  for (int way = 0; way < 2; ++way) {
    SCOPED_TRACE(way == 0 ? "quit button" : "close command");
    FixtureFolder own;
    ProgramRecord own_record;
    ScriptedServices own_services(own_record);
    FakeToolkit kit(own_services.prompt, own_services.files);
    IniContent content = CatalogueContent(own);
    own.WriteIni(content);
    own_record.ProgramDir = own.Path();
    WindowSet windows(own_record, kit, own_services.Get());
    std::vector<std::string> order;
    // The callback notes the beginning of the settings file at the moment it is called;
    // "[general]" is nine characters long. One item in the list at the end means it ran once,
    // although the window is closed twice.
    windows.Main().SetRelease([&] { order.push_back("release:" + own.ReadIni().substr(0, 9)); });
    windows.Main().Start(*registry);
    FakeWindow& main = *kit.Window("main");
    main.Fake<FakeKeywordBox>(main_controls::kKeywords).UserType("kw");
    main.Fake<FakeKeywordBox>(main_controls::kKeywords).UserPressEnter();
    // At 15 twips to a pixel, 40 and 60 are saved as left=600 and top=900.
    main.MoveTo({40, 60});
    if (way == 0) {
      ASSERT_TRUE(main.Fake<FakePictureButton>(main_controls::kQuit).UserClick());
    } else {
      main.UserClose();
    }
    main.UserClose();  // a second close after the end changes nothing
    EXPECT_EQ(kit.quits, 1);
    EXPECT_FALSE(main.IsVisible());
    EXPECT_EQ(order, (Strings{"release:[general]"}));
    files[way] = own.ReadIni();
    // The two runs lie in folders of their own.
    for (std::size_t at; (at = files[way].find(own.Path())) != std::string::npos;) {
      // The path is replaced wherever it occurs. The loop ends because the text put in its place
      // does not contain the path.
      files[way].replace(at, own.Path().size(), "<folder>");
    }
    EXPECT_NE(files[way].find("left=600\r\ntop=900\r\n"), std::string::npos);
    // Unused places of the history are written too, with nothing after the equals sign.
    EXPECT_NE(files[way].find("[history]\r\n1=kw\r\n2=\r\n"), std::string::npos);
  }
  EXPECT_EQ(files[0], files[1]);
}

TEST_F(MainLogic, AFailedSaveNamesFileAndReasonAndRetryWrites) {
  Start(CatalogueContent(folder));
  Keywords().UserType("kept");
  Keywords().UserPressEnter();
  // A read-only file is refused like a read-only folder, for every user.
  std::filesystem::permissions(folder.IniPath(), std::filesystem::perms::owner_read,
                               std::filesystem::perm_options::replace);
  services.prompt.Queue(UserPrompt::Answer::Retry);
  // Runs while the box is on show, before its answer takes effect. The file is made writable here,
  // so the first save fails and the one after Retry succeeds.
  services.prompt.on_show = [&](const ScriptedPrompt::Asked&) {
    std::filesystem::permissions(folder.IniPath(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
  };
  ASSERT_TRUE(Button(main_controls::kQuit).UserClick());
  ASSERT_EQ(services.prompt.asked.size(), 1u);
  EXPECT_NE(services.prompt.asked[0].text.find(folder.IniPath()), std::string::npos);
  EXPECT_EQ(services.prompt.asked[0].buttons, UserPrompt::Buttons::RetryQuit);
  // The keyword of this run is in the file, so the second attempt wrote the current data.
  EXPECT_NE(folder.ReadIni().find("1=kept\r\n"), std::string::npos);
  EXPECT_EQ(toolkit.quits, 1);
}

// A reason shown to the user reads as a sentence of its own.
void ExpectSentence(const std::string& text) {
  // An ASSERT and not an EXPECT: front and back below must not be called on an empty text, and
  // this leaves the function first.
  ASSERT_FALSE(text.empty());
  EXPECT_TRUE(text.front() >= 'A' && text.front() <= 'Z') << text;
  EXPECT_EQ(text.back(), '.') << text;
  EXPECT_EQ(text.find("))"), std::string::npos) << text;
  // The box sets the reason between line breaks of its own, so the reason must not bring any.
  EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << text;
}

// A settings file that is there but cannot be read is told at start, before
// the user puts work into the run; at quit the box offers only to quit.
TEST_F(MainLogic, AnUnreadableFileIsToldAtStartAndAgainAtQuit) {
  // A folder where the file should be: every read fails, on every system.
  std::filesystem::create_directory(folder.IniPath());
  registry = std::make_unique<FakeRegistry>();  // the browsers' box comes second
  // Two boxes come up during the start, each taking one answer: first the unreadable file, then
  // the missing browsers.
  services.prompt.Queue(UserPrompt::Answer::Ok);
  services.prompt.Queue(UserPrompt::Answer::Ok);
  StartFromFolder();

  // The reason comes from the system and differs between platforms. The box texts are therefore
  // built with the one the profile holds, and its exact words are checked only outside Windows.
  const std::string reason = record.Profile.ReadFailure();
  ExpectSentence(reason);
#ifndef _WIN32
  EXPECT_EQ(reason, "Is a directory.");
#endif
  ASSERT_EQ(services.prompt.asked.size(), 2u);
  const ScriptedPrompt::Asked& start = services.prompt.asked[0];
  EXPECT_EQ(start.text, "Fendrel could not read its settings from\r" + folder.IniPath() + "\r\r" +
                            reason +
                            "\r\rFendrel starts with the settings it ships with. Changes made "
                            "in this run cannot be saved, and the file is left as it is.");
  EXPECT_EQ(start.title, "Fendrel");
  EXPECT_EQ(start.buttons, UserPrompt::Buttons::Ok);
  EXPECT_EQ(start.icon, UserPrompt::Icon::Critical);
  EXPECT_NE(services.prompt.asked[1].text.find("Netscape"), std::string::npos);
  // The run goes on from the shipped settings.
  EXPECT_FALSE(Engines().Lines().empty());
  EXPECT_TRUE(MainWin().IsActive());
  EXPECT_TRUE(Keywords().HasFocus());

  Keywords().UserType("lost");
  Keywords().UserPressEnter();
  // Quitting brings a third box. It has only an Ok, unlike the Retry after a failed write: what
  // could not be read at the start is not written over, so trying again would change nothing.
  services.prompt.Queue(UserPrompt::Answer::Ok);
  ASSERT_TRUE(Button(main_controls::kQuit).UserClick());
  ASSERT_EQ(services.prompt.asked.size(), 3u);
  const ScriptedPrompt::Asked& quit = services.prompt.asked[2];
  EXPECT_EQ(quit.text, "Fendrel could not save its settings to\r" + folder.IniPath() +
                           "\r\rThe file could not be read when Fendrel started. " + reason +
                           " Not knowing what it holds, this run leaves it as it is.\r\r"
                           "Fendrel quits without saving this run's changes.");
  EXPECT_EQ(quit.buttons, UserPrompt::Buttons::Ok);
  EXPECT_EQ(quit.icon, UserPrompt::Icon::Critical);
  // The folder put in the place of the file is still there, so the save did not remove or replace
  // it.
  EXPECT_TRUE(std::filesystem::is_directory(folder.IniPath()));
  EXPECT_EQ(toolkit.quits, 1);
}

TEST_F(MainLogic, AFileThatReadsOrIsMissingStartsWithoutABox) {
  // The first half has a readable file, the second none at all. Neither is a failure to read, so
  // neither may bring up a box.
  Start(CatalogueContent(folder));
  EXPECT_TRUE(services.prompt.asked.empty());
  FixtureFolder empty;
  ProgramRecord own_record;
  ScriptedServices own_services(own_record);
  // The toolkit of the fixture already runs the first program, so the second gets its own.
  FakeToolkit kit(own_services.prompt, own_services.files);
  own_record.ProgramDir = empty.Path();
  WindowSet windows(own_record, kit, own_services.Get());
  windows.Main().Start(*registry);
  EXPECT_TRUE(own_record.Profile.StartedFromShipped());
  EXPECT_TRUE(own_services.prompt.asked.empty());
}

TEST_F(MainLogic, AFullCatalogueTellsItsLimitAndSavesAllHundred) {
  // Exactly 100 entries are enough for the message at quitting, although none is lost: the last
  // section of the file is still entry 100.
  Start(ContentWith(NumberedEntries(100)));
  services.prompt.Queue(UserPrompt::Answer::Ok);
  ASSERT_TRUE(Button(main_controls::kQuit).UserClick());
  ASSERT_EQ(services.prompt.asked.size(), 1u);
  EXPECT_EQ(services.prompt.asked[0].text, "Only the first 100 entries\rwill be saved!");
  EXPECT_EQ(services.prompt.asked[0].icon, UserPrompt::Icon::None);
  EXPECT_NE(folder.ReadIni().find("[100]\r\nname=Engine 100"), std::string::npos);
}

TEST_F(MainLogic, ClosingTheStripWithTheSetupOrEditorOpenSavesTheirControls) {
  for (bool editor : {false, true}) {
    SCOPED_TRACE(editor ? "editor open" : "setup open");
    FixtureFolder own;
    ProgramRecord own_record;
    ScriptedServices own_services(own_record);
    FakeToolkit kit(own_services.prompt, own_services.files);
    own.WriteIni(ContentWith(NumberedEntries(3), "1"));
    own_record.ProgramDir = own.Path();
    WindowSet windows(own_record, kit, own_services.Get());
    windows.Main().Start(*registry);
    FakeWindow& main = *kit.Window("main");
    ASSERT_TRUE(main.Fake<FakePictureButton>(main_controls::kSetup).UserClick());
    FakeWindow& setup = *kit.Window("setup");
    ASSERT_TRUE(setup.Fake<FakeCheckBox>(setup_controls::kOnTop).UserClick());
    // Neither this text nor the check box is confirmed with Done. Closing the main window has to
    // collect them from the open setup window before it saves.
    setup.Fake<FakeChoiceBox>(setup_controls::kStartupBox).UserType("3");
    if (editor) {
      ASSERT_TRUE(setup.Fake<FakeButton>(setup_controls::kAdd).UserClick());
    }
    // The close command goes to the main window while the others are still open; it must end the
    // program once and take them off the screen.
    main.UserClose();
    EXPECT_EQ(kit.quits, 1);
    EXPECT_FALSE(setup.IsVisible());
    if (editor) {
      EXPECT_FALSE(kit.Window("edit")->IsVisible());
    }
    const std::string saved = own.ReadIni();
    // Checked in both rounds, since an editor open on top must not keep the setup window's
    // controls from being saved.
    EXPECT_NE(saved.find("ontop=1"), std::string::npos);
    EXPECT_NE(saved.find("startup=3"), std::string::npos);
  }
}

}  // namespace
}  // namespace fendrel::testing
