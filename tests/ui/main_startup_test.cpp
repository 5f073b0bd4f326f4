// Start-up and the activation routine: what the window shows after reading
// fendrel.ini, where it stands, and what an activation changes.

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

#include "MainFixture.h"
#include "browser/BrowserDetection.h"
#include "ui/controls/ScreenPlace.h"

namespace fendrel::testing {
namespace {

using Strings = std::vector<std::string>;

class MainStartup : public MainFixture {};

TEST_F(MainStartup, ShowsTheStartupEntryWithItsListsButtonsAndLogo) {
  Start(CatalogueContent(folder));

  EXPECT_EQ(MainWidget().objectName(), "main");
  EXPECT_EQ(MainWidget().windowTitle(), "Fendrel");
  EXPECT_FALSE(MainWidget().windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(MainWidget().windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(MainWidget().windowIcon().isNull());

  // One line per category, letter case distinct, the empty category never.
  EXPECT_EQ(Lines(Categories()), (Strings{"Reference", "reference", "Web"}));
  EXPECT_EQ(Selected(Categories()), "Web");
  EXPECT_EQ(Lines(Engines()), (Strings{"Archive", "Bing", "Google"}));
  EXPECT_EQ(Selected(Engines()), "Bing");
  // The number is the entry's place in the catalogue, counted from 1, not its line in the list.
  // The two differ: Britannica heads the Reference list further down but is entry 7.
  EXPECT_EQ(record.Catalogue.CurrentEngine, 2);
  EXPECT_EQ(record.CategoryClickGuard, CategoryClickGuard::Off);

  // Bing has a home page and a prefix but no advanced page.
  EXPECT_TRUE(Shows(main_controls::kLogo));
  EXPECT_TRUE(Shows(main_controls::kSearch));
  EXPECT_FALSE(Shows(main_controls::kAdvanced));
  EXPECT_TRUE(Shows(main_controls::kQuit));
  EXPECT_TRUE(Shows(main_controls::kSetup));
  EXPECT_EQ(LogoColour(), QColor(220, 0, 0));
  EXPECT_TRUE(Button(main_controls::kLogo)->text().isEmpty());

  EXPECT_EQ(QApplication::focusWidget(), Keywords());
  EXPECT_TRUE(services.prompt.asked.empty());
}

// Places are client pixels as x, y, width, height. The buttons share their borders: Quit covers
// columns 0 to 33 and Setup begins at 33. The two lists start at row -1, so their top line falls
// outside the client area.
TEST_F(MainStartup, ControlsStandAtTheirPlaces) {
  Start(CatalogueContent(folder));
  const struct {
    main_controls::Name<> name;
    QRect place;
  } controls[] = {
      {main_controls::kCategories, {0, -1, 93, 23}}, {main_controls::kEngines, {93, -1, 114, 23}},
      {main_controls::kKeywords, {0, 22, 207, 24}},  {main_controls::kQuit, {0, 47, 34, 29}},
      {main_controls::kSetup, {33, 47, 38, 29}},     {main_controls::kLogo, {70, 47, 64, 29}},
      {main_controls::kAdvanced, {133, 47, 36, 29}}, {main_controls::kSearch, {168, 47, 38, 29}},
      {main_controls::kHelpBar, {0, 78, 206, 17}},   {main_controls::kDdeLink, {56, 105, 43, 15}},
  };
  // The width is worked out from the controls that show. QRect::right() is the last column inside,
  // hence the 1 added: the engine list has x 93 and width 114, so right() is 206 and the edge 207.
  int right_edge = 0;
  for (const auto& control : controls) {
    EXPECT_EQ(Child(&MainWidget(), control.name)->geometry(), control.place) << control.name.text;
    if (Child(&MainWidget(), control.name)->isVisibleTo(&MainWidget())) {
      right_edge = std::max(right_edge, control.place.right() + 1);
    }
  }
  // The client area ends where the controls do: no empty band at the right.
  EXPECT_EQ(MainWidget().width(), right_edge);
  EXPECT_FALSE(Child(&MainWidget(), main_controls::kDdeLink)->isVisibleTo(&MainWidget()));
  EXPECT_EQ(Categories()->palette().color(QPalette::Text), QColor(0, 255, 255));
  EXPECT_EQ(Engines()->palette().color(QPalette::Text), QColor(128, 255, 255));
  EXPECT_EQ(Keywords()->palette().color(QPalette::Text), QColor(255, 255, 0));
  EXPECT_EQ(Keywords()->palette().color(QPalette::Base), QColor(0, 0, 0));
  EXPECT_EQ(MainWidget().palette().color(QPalette::Window), QColor(192, 192, 192));
}

TEST_F(MainStartup, HeightFollowsHelpBarsOn) {
  // Both settings run the whole start-up on a folder, record and window set of their own, so the
  // second does not see what the first wrote.
  for (const char* statusbar : {"1", "0"}) {
    SCOPED_TRACE(statusbar);
    FixtureFolder own;
    IniContent content = CatalogueContent(own);
    content.statusbar = statusbar;
    own.WriteIni(content);
    ProgramRecord own_record;
    own_record.ProgramDir = own.Path();
    ScriptedServices own_services(own_record);
    WindowSet windows(own_record, toolkit, own_services.Get());
    windows.Main().Start(*registry);
    QWidget& main = WidgetOf(windows.Main().Frame());

    const QRect bar = Child(&main, main_controls::kHelpBar)->geometry();
    const int height = main.height();
    // The outer width of 213 less the frame the desktop draws.
    EXPECT_EQ(main.width(), 207);
    EXPECT_EQ(windows.Main().Frame().OuterRect().width, 213);
    if (std::string(statusbar) == "1") {
      EXPECT_GE(height, bar.bottom() + 1);  // the help bar is whole
    } else {
      // Without the bar the client may have 76 to 78 rows: the buttons end at 47 + 29 = 76 and the
      // bar begins at 78.
      EXPECT_LE(height, bar.top());  // cut off below the edge
      EXPECT_GE(height, Child(&main, main_controls::kQuit)->geometry().bottom() + 1);
    }
    EXPECT_EQ(main.minimumSize(), main.maximumSize());
  }
}

TEST_F(MainStartup, StoredTwipsPlaceTheWindowAndQuitStoresThemBack) {
  IniContent content = CatalogueContent(folder);
  content.left = "3000";
  content.top = "1500";
  Start(content);
  // 3000 twips at 15 to the pixel are 200 and 1500 are 100. Whole multiples of 15 come back
  // unchanged when Quit turns the pixels into twips again.
  EXPECT_EQ(MainWidget().pos(), QPoint(200, 100));

  Click(main_controls::kQuit);
  const std::string saved = folder.ReadIni();
  EXPECT_NE(saved.find("left=3000\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("top=1500\r\n"), std::string::npos) << saved;
}

TEST_F(MainStartup, TwipsBecomePixelsHalvesToEvenWithin16Bits) {
  using ui::kPlacementFactor;
  using ui::TwipsToPixels;
  EXPECT_EQ(TwipsToPixels(3000, kPlacementFactor), 200);
  EXPECT_EQ(TwipsToPixels(1500, kPlacementFactor), 100);
  EXPECT_EQ(TwipsToPixels(0, kPlacementFactor), 0);
  // The factor 0.5 gives exact halves: 2.5 goes to 2, 3.5 to 4 and -2.5 to -2, the even neighbour
  // in all three. Rounding away from zero would give 3, 4 and -3.
  EXPECT_EQ(TwipsToPixels(5, 0.5), 2);
  EXPECT_EQ(TwipsToPixels(7, 0.5), 4);
  EXPECT_EQ(TwipsToPixels(-5, 0.5), -2);
  // About 666667 pixels either way is beyond 16 bits, so the result stops at the nearest limit
  // instead of wrapping round.
  EXPECT_EQ(TwipsToPixels(10000000, kPlacementFactor), 32767);
  EXPECT_EQ(TwipsToPixels(-10000000, kPlacementFactor), -32768);
}

TEST_F(MainStartup, APositionOffEveryScreenIsBroughtBack) {
  IniContent content = CatalogueContent(folder);
  // These are pixel 20000 across and -6000 down, within 16 bits but off the screen, so it is the
  // placing and not the conversion that must correct them.
  content.left = "300000";
  content.top = "-90000";
  Start(content);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(screen.contains(MainWidget().frameGeometry()))
      << MainWidget().pos().x() << "," << MainWidget().pos().y();
}

// A place far below the screen: the strip comes up whole, help bar included,
// at the height the activation gives it.
class MainStartupPlace : public MainFixture {
 protected:
  // Starts at pixel 2000, 1333 (20000 / 15 = 1333.3). The corner checks need a screen on which the
  // strip does not fit at that place in either direction; on a larger one the window would have no
  // need to move.
  void StartFarAway(const char* statusbar) {
    IniContent content = CatalogueContent(folder);
    content.left = "30000";
    content.top = "20000";
    content.statusbar = statusbar;
    Start(content);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const ui::PixelRect outer = Main().Frame().OuterRect();
    // The help bar makes 20 rows of difference. The height must be settled before the window is
    // placed: placed at 101 rows and then grown to 121, it would hang 20 rows below the screen.
    EXPECT_EQ(outer.height, std::string(statusbar) == "1" ? 121 : 101);
    EXPECT_TRUE(screen.contains(QRect(outer.x, outer.y, outer.width, outer.height)))
        << outer.x << "," << outer.y << " " << outer.width << "x" << outer.height;
    // Moved the least way: against the bottom right corner.
    EXPECT_EQ(outer.x + outer.width, screen.x() + screen.width());
    EXPECT_EQ(outer.y + outer.height, screen.y() + screen.height());
  }
};

TEST_F(MainStartupPlace, AFarPlaceBringsTheWholeStripWithItsHelpBarOnTheScreen) {
  StartFarAway("1");
}

TEST_F(MainStartupPlace, AFarPlaceBringsTheWholeStripWithoutHelpBarOnTheScreen) {
  StartFarAway("0");
}

TEST_F(MainStartup, AlwaysOnTopSetsTheWindowsStackingAndActivationReappliesIt) {
  IniContent content = CatalogueContent(folder);
  content.ontop = "1";
  Start(content);
  EXPECT_TRUE(MainWidget().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // Changing window flags in Qt can hide a shown window or place it anew, so the place is kept
  // here and both are checked after the change.
  const QPoint place = MainWidget().pos();

  record.AlwaysOnTop = 0;
  Main().Activate();
  EXPECT_FALSE(MainWidget().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(MainWidget().isVisible());
  EXPECT_EQ(MainWidget().pos(), place);
}

TEST_F(MainStartup, NoBrowserFoundIsToldAndStartUpGoesOn) {
  // The registry must be replaced before Start, which looks for the browser in it, and the answer
  // queued before too, because the box comes up inside Start.
  registry = std::make_unique<FakeRegistry>();
  services.prompt.Queue(UserPrompt::Answer::Ok);
  Start(CatalogueContent(folder));
  ASSERT_EQ(services.prompt.asked.size(), 1u);
  const ScriptedPrompt::Asked& box = services.prompt.asked[0];
  EXPECT_EQ(box.text, kNoBrowserMessage);
  EXPECT_EQ(box.title, "Fendrel");
  EXPECT_EQ(box.buttons, UserPrompt::Buttons::Ok);
  EXPECT_EQ(box.icon, UserPrompt::Icon::Critical);
  EXPECT_EQ(Selected(Engines()), "Bing");
}

TEST_F(MainStartup, EmptyCatalogueLeavesListsEmptyAndActionButtonsHidden) {
  IniContent content;
  content.startup = "1";
  Start(content);
  EXPECT_EQ(Categories()->count(), 0);
  EXPECT_EQ(Engines()->count(), 0);
  EXPECT_FALSE(Shows(main_controls::kLogo));
  EXPECT_FALSE(Shows(main_controls::kAdvanced));
  EXPECT_FALSE(Shows(main_controls::kSearch));

  // Nothing matches: Enter opens the keywords alone, ActionEngine stays 0.
  Type("just words");
  PressEnter();
  EXPECT_EQ(services.opener.Addresses(), (Strings{"just+words"}));
  EXPECT_EQ(record.ActionEngine, 0);
}

// Fault mended: with factors 0.06666 and 0.0666 each activation moved a window
// below pixel row 500 one pixel up.
TEST_F(MainStartup, ActivationLeavesTheWindowWhereItIs) {
  IniContent content = CatalogueContent(folder);
  content.left = "4500";
  content.top = "7500";  // pixel 300, 500
  Start(content);
  // The window is moved off its stored place, so an activation that put it back to the values from
  // the file would fail as well.
  MainWidget().move(310, 520);
  QTest::qWait(10);
  const QPoint place = MainWidget().pos();
  // Three runs let a drift of one pixel each add up.
  for (int i = 0; i < 3; ++i) Main().Activate();
  EXPECT_EQ(MainWidget().pos(), place);
}

// Fault mended: with the current entry outside every category no category line
// is selected, and the guard must not swallow the user's next choice.
TEST_F(MainStartup, NoCategoryShownLeavesTheUsersNextCategoryChoiceWorking) {
  IniContent content = CatalogueContent(folder);
  content.startup = "5";  // "Loose", no category
  Start(content);
  EXPECT_EQ(Selected(Categories()), "");
  EXPECT_EQ(Lines(Engines()), (Strings{"Loose"}));
  EXPECT_EQ(Selected(Engines()), "Loose");
  EXPECT_EQ(record.Catalogue.CurrentEngine, 5);

  Choose(Categories(), "Reference");
  EXPECT_EQ(Lines(Engines()), (Strings{"Britannica", "Wikipedia"}));
  EXPECT_EQ(Selected(Engines()), "Britannica");
  // Wikipedia is entry 3 and Britannica 7: the choice falls on the first line of the sorted list,
  // not on the lowest number.
  EXPECT_EQ(record.Catalogue.CurrentEngine, 7);
}

// Another window of the program becoming active and then main again runs the
// routine; a message box in between does not.
TEST_F(MainStartup, ActivationRunsAfterAnotherProgramWindowNotAfterADialog) {
  Start(CatalogueContent(folder));
  ui::WindowLayout other_layout;
  other_layout.name = "other";
  other_layout.client = {0, 0, 1500, 1500};
  std::unique_ptr<ui::BuiltWindow> other = toolkit.Build(other_layout);
  // The tracker must know the window for it to count as one of the program's. Its own activation
  // has nothing to do here, hence the empty function.
  Windows().Tracker().Register(other->Frame(), [] {});

  // Changes the record behind the window's back. If the routine runs, the height and the selected
  // lines change; if it does not, they stay, which is how the two cases below are told apart.
  record.HelpBarsOn = 0;
  record.Catalogue.CurrentEngine = 3;
  QDialog box;
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
  box.hide();
  MainWidget().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&MainWidget()));
  // The record already says no help bar and entry 3, but the old height and Bing still show: the
  // dialog did not start the routine.
  EXPECT_EQ(MainWidget().height(), kClientWithHelpBar);
  EXPECT_EQ(Selected(Engines()), "Bing");

  other->Frame().Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&WidgetOf(other->Frame())));
  other->Frame().Hide();
  MainWidget().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&MainWidget()));
  EXPECT_EQ(MainWidget().height(), kClientWithoutHelpBar);
  EXPECT_EQ(Selected(Categories()), "Reference");
  EXPECT_EQ(Selected(Engines()), "Wikipedia");
  Windows().Tracker().Unregister(other->Frame());

  // A window let go of while it was the active one counts the same.
  record.HelpBarsOn = 1;
  std::unique_ptr<ui::BuiltWindow> gone = toolkit.Build(other_layout);
  Windows().Tracker().Register(gone->Frame(), [] {});
  gone->Frame().Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&WidgetOf(gone->Frame())));
  // Unregistered while still active, the window is then disposed of. Its deletion is a posted
  // event, so it is sent here by hand to have the window really gone before main becomes active.
  Windows().Tracker().Unregister(gone->Frame());
  toolkit.Dispose(std::move(gone));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  MainWidget().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&MainWidget()));
  EXPECT_EQ(MainWidget().height(), kClientWithHelpBar);
}

TEST_F(MainStartup, ListsFollowTheAlphabetOfTheUsersLanguage) {
  IniContent content;
  // A comparison by bytes would put Ä and Ö after Z, and the lower-case words after all upper-case
  // ones. Categories that differ in case alone stay two categories.
  content.entries = {
      Entry("Zebra", "Zoo", "http://z.test/"),     Entry("Wien", "Ärzte", "http://w.test/"),
      Entry("Öffnung", "Ärzte", "http://o.test/"), Entry("apple", "Obst", "http://a.test/"),
      Entry("Äpfel", "Obst", "http://ae.test/"),   Entry("Banane", "Obst", "http://b.test/"),
      Entry("x", "ärzte", "http://x.test/"),       Entry("y", "obst", "http://y.test/"),
  };
  content.startup = "1";
  Start(content);
  // Letter case only between texts otherwise equal, upper case first.
  EXPECT_EQ(Lines(Categories()), (Strings{"Ärzte", "ärzte", "Obst", "obst", "Zoo"}));
  Choose(Categories(), "Obst");
  EXPECT_EQ(Lines(Engines()), (Strings{"Äpfel", "apple", "Banane"}));
  EXPECT_EQ(Selected(Engines()), "Äpfel") << "a category shows its alphabetically first engine";
  Choose(Categories(), "Ärzte");
  EXPECT_EQ(Selected(Engines()), "Öffnung");
}

}  // namespace
}  // namespace fendrel::testing
