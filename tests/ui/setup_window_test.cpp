/*
 * Drives the setup window through a Program built from ini content and, in some tests, a fake
 * registry, then compares the widgets, the record in memory and the ini text with one another. A
 * click on an option reaches the record at once, the main window takes the change on Done, and the
 * ini text is read back after Shutdown() or after the main window has closed. Tests that work the
 * controls call OpenSetup first and then bring the needed tab to the front. Each run builds its
 * own Program, so no state passes from one test or table row to the next.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "SetupTestSupport.h"
#include "app/Version.h"
#include "browser/AppPaths.h"

namespace fendrel::testing {
namespace {

// Looks the option up on each call and keeps no pointer, because the setup window can be destroyed
// and created again within one Program.
QRadioButton* DefaultBrowser(Program& program) {
  return Child<QRadioButton>(&program.SetupWidget(), setup_controls::kDefaultBrowser);
}

// Both browsers and, when asked, a program for http addresses.
std::unique_ptr<FakeRegistry> RegistryWith(bool navigator, bool explorer, bool default_browser) {
  auto registry = std::make_unique<FakeRegistry>();
  // A flag that is false leaves its key out of the map; no empty string is stored for it.
  // RegistryWith(false, true, false) therefore holds the Explorer path alone.
  if (navigator) registry->defaults[kNavigatorKey] = "C:\\Netscape\\netscape.exe";
  if (explorer) {
    registry->defaults[kExplorerKey] = "C:\\Program Files\\Internet Explorer\\iexplore.exe";
  }
  if (default_browser) {
    // Unlike the two bare paths above, this is a whole command line: the program is in quotes and
    // "%1" marks the place where Windows puts the address.
    registry->defaults["http\\shell\\open\\command"] = "\"C:\\Web\\browser.exe\" \"%1\"";
  }
  return registry;
}

TEST(SetupWindow, IsBuiltAsDesigned) {
  Program program(ContentWith(NumberedEntries(3)));
  program.Setup();  // created hidden, as SaveSettings would
  QWidget& setup = program.SetupWidget();
  EXPECT_FALSE(setup.isVisible());
  EXPECT_EQ(setup.objectName(), "setup");
  EXPECT_EQ(setup.windowTitle(), "Fendrel SETUP");
  EXPECT_EQ(setup.size(), QSize(332, 247));
  // Equal minimum and maximum sizes mean the user can't resize the window, so the controls can sit
  // at fixed places.
  EXPECT_EQ(setup.minimumSize(), setup.maximumSize());
  const Qt::WindowFlags flags = setup.windowFlags();
  EXPECT_EQ(setup.windowType(), Qt::Dialog);
  // With this hint Qt stops adding its default title bar controls, so the hints that are absent
  // below really are missing from the window. Leaving it goes through Done or a close command.
  EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinMaxButtonsHint));

  QTabWidget* tabs = Child<QTabWidget>(&setup, setup_controls::kTabs);
  ASSERT_EQ(tabs->count(), 3);
  // Other tests address the tabs by these positions: ShowTab(1) means General, and a current index
  // of 2 means About.
  EXPECT_EQ(tabs->tabText(0), "Engines");
  EXPECT_EQ(tabs->tabText(1), "General");
  EXPECT_EQ(tabs->tabText(2), "About");

  // Push buttons, radio buttons and check boxes share one list because their captions are all read
  // through QAbstractButton. The two "Not used" boxes have the same caption and can be told apart
  // by name alone.
  const std::vector<std::pair<setup_controls::Name<>, const char*>> captions = {
      {setup_controls::kEdit, "Edit   >>"},
      {setup_controls::kAdd, "Add   >>"},
      {setup_controls::kDelete, "Delete"},
      {setup_controls::kDone, "Done"},
      {setup_controls::kExplorer, "Internet Explorer"},
      {setup_controls::kNavigator, "Netscape Navigator"},
      {setup_controls::kDefaultBrowser, "Default browser"},
      {setup_controls::kOnTop, "Always on top"},
      {setup_controls::kHelpBars, "Helpbars"},
      {setup_controls::kUnused1, "Not used"},
      {setup_controls::kUnused2, "Not used"}};
  for (const auto& [name, caption] : captions) {
    auto* button = Child<QAbstractButton>(&setup, name);
    // The guard keeps a null result from being dereferenced, so the loop can go on to the
    // remaining captions.
    if (button) {
      EXPECT_EQ(Utf8(button->text()), caption) << name.text;
    }
  }
  // The three browser options in their frame, one below the other.
  auto* frame = Child<QGroupBox>(&setup, setup_controls::kBrowserFrame);
  // Holds the bottom edge of the option before, in frame coordinates. An option at y 20 with
  // height 17 sets it to 37, and the next one must then start at 37 or lower.
  int below = 0;
  for (const auto name :
       {setup_controls::kExplorer, setup_controls::kNavigator, setup_controls::kDefaultBrowser}) {
    QRadioButton* option = Child<QRadioButton>(&setup, name);
    ASSERT_NE(option, nullptr) << name.text;
    // Checked before the positions because y() is relative to the parent: the values compare with
    // one another and with the frame's height only if the frame is the parent of each option.
    EXPECT_EQ(option->parentWidget(), frame) << name.text;
    EXPECT_GE(option->y(), below) << name.text;
    below = option->y() + option->height();
  }
  EXPECT_LE(below, frame->height());
  EXPECT_EQ(Child<QGroupBox>(&setup, setup_controls::kBrowserFrame)->title(), "Choose Browser");
  EXPECT_EQ(Child<QGroupBox>(&setup, setup_controls::kHistoryFrame)->title(), "    Clear History");
  EXPECT_EQ(Child<QGroupBox>(&setup, setup_controls::kOptionsFrame)->title(), "Options");
  EXPECT_EQ(Child<QLabel>(&setup, setup_controls::kStartupCaption)->text(), "Startup id.");
  EXPECT_EQ(Child<QLabel>(&setup, setup_controls::kPresents)->text(), "presents:");
  for (const auto unused : {setup_controls::kUnused1, setup_controls::kUnused2}) {
    EXPECT_FALSE(Child<QCheckBox>(&setup, unused)->isEnabled());
    EXPECT_FALSE(Child<QCheckBox>(&setup, unused)->isChecked());
  }
  EXPECT_EQ(Child<QLabel>(&setup, setup_controls::kBanner)->pixmap().size(), QSize(105, 32));
  EXPECT_EQ(Child<QLabel>(&setup, setup_controls::kAboutLogo)->pixmap().size(), QSize(105, 100));
  EXPECT_TRUE(Child<QLabel>(&setup, setup_controls::kVersionText)
                  ->text()
                  .contains(QString::fromLatin1(kVersion)));
  QComboBox* total = Child<QComboBox>(&setup, setup_controls::kStartupBox);
  // The box must be editable to hold text that names no line, such as "abc". NoInsert keeps Enter
  // from adding that text as a new item, which the startup box tests rely on when they count the
  // items.
  EXPECT_TRUE(total->isEditable());
  EXPECT_EQ(total->insertPolicy(), QComboBox::NoInsert);
}

TEST(SetupWindow, ShowsAboutFirstThenTheTabLastChosen) {
  Program program(ContentWith(NumberedEntries(3)));
  program.OpenSetup();
  EXPECT_EQ(program.Tabs()->currentIndex(), 2);
  program.ShowTab(1);
  program.Done();
  EXPECT_FALSE(program.SetupWidget().isVisible());
  // Done leaves the window hidden with its tab still current, so this opening shows General. A
  // window created anew starts on About again, as the close command test checks.
  program.OpenSetup();
  EXPECT_EQ(program.Tabs()->currentIndex(), 1);
}

TEST(SetupWindow, OptionsChangeTheRecordAndTheMainWindowTakesThemOnDone) {
  IniContent content = ContentWith(NumberedEntries(2));
  content.statusbar = "1";
  content.ontop = "0";
  content.browser = "NN";
  Program program(content);
  QWidget& main = program.MainWidget();
  // The starting state is asserted, not just expected: if the main window did not begin with its
  // help bar and without the stay-on-top flag, the later checks for a change would prove nothing.
  ASSERT_EQ(main.height(), kClientWithHelpBar);
  ASSERT_FALSE(main.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

  program.OpenSetup();
  program.ShowTab(1);
  // The main window takes no input while the setup window is open; Done enables it again.
  EXPECT_FALSE(main.isEnabled());

  // Each click toggles the value that was read: statusbar goes from 1 to 0 here, and ontop goes
  // from 0 to 1 below.
  Program::Click(program.HelpBars());
  EXPECT_EQ(program.record.HelpBarsOn, 0);
  Program::Click(program.OnTop());
  EXPECT_EQ(program.record.AlwaysOnTop, 1);
  Program::Click(program.Explorer());
  EXPECT_EQ(program.record.BrowserChoice, "IE");
  Program::Click(program.Navigator());
  EXPECT_EQ(program.record.BrowserChoice, "NN");
  // No default browser was found: its option takes no click.
  ASSERT_FALSE(DefaultBrowser(program)->isEnabled());
  QTest::mouseClick(DefaultBrowser(program), Qt::LeftButton);
  EXPECT_EQ(program.record.BrowserChoice, "NN");
  // Leaves the choice on IE, which differs from the NN in the ini content, so the browser=IE found
  // at the end must come from a click.
  Program::Click(program.Explorer());

  // Nothing takes effect before Done; the open window keeps its own help bar.
  EXPECT_TRUE(program.SetupHelpBar()->isVisible());
  EXPECT_EQ(main.height(), kClientWithHelpBar);
  EXPECT_FALSE(main.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

  program.Done();
  EXPECT_TRUE(main.isEnabled());
  EXPECT_EQ(main.height(), kClientWithoutHelpBar);
  EXPECT_TRUE(main.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

  // The next opening hides the setup window's own help bar too.
  program.OpenSetup();
  EXPECT_FALSE(program.SetupHelpBar()->isVisible());
  // The second round toggles both options back, which shows that Done also restores the help bar
  // and drops the stay-on-top flag. The values saved are then 1 and 0 again.
  Program::Click(program.HelpBars());
  Program::Click(program.OnTop());
  program.Done();
  EXPECT_EQ(main.height(), kClientWithHelpBar);
  EXPECT_FALSE(main.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

  program.Main().Shutdown();
  const std::string ini = program.folder.ReadIni();
  EXPECT_NE(ini.find("statusbar=1"), std::string::npos);
  EXPECT_NE(ini.find("ontop=0"), std::string::npos);
  EXPECT_NE(ini.find("browser=IE"), std::string::npos);
}

TEST(SetupWindow, ShowsTheRecordWithoutChangingIt) {
  // The strings go into the ini content as they are; the other members say what the window must
  // show for them. Exactly one browser option is expected to be selected in each case.
  struct Case {
    std::string statusbar, ontop, browser;
    bool bars_ticked, ontop_ticked;
    setup_controls::Name<ui::OptionButton> selected;
  };
  const std::vector<Case> cases = {
      {"1", "0", "IE", true, false, setup_controls::kExplorer},
      {"0", "1", "NN", false, true, setup_controls::kNavigator},
      {"0", "0", "DEFAULT", false, false, setup_controls::kDefaultBrowser},
      // A choice that names no browser shows the Navigator option and
      // stays as it was: selecting from code is no click.
      {"1", "1", "XX", true, true, setup_controls::kNavigator},
  };
  for (const Case& c : cases) {
    IniContent content = ContentWith(NumberedEntries(1));
    content.statusbar = c.statusbar;
    content.ontop = c.ontop;
    content.browser = c.browser;
    // All three browsers are registered, so no option is disabled and no choice is replaced
    // because its browser is missing. Whatever the record holds afterwards is then down to the
    // opening of the window.
    Program program(content, RegistryWith(true, true, true));
    program.OpenSetup();
    EXPECT_EQ(program.HelpBars()->isChecked(), c.bars_ticked) << c.browser;
    EXPECT_EQ(program.OnTop()->isChecked(), c.ontop_ticked) << c.browser;
    for (const auto option :
         {setup_controls::kExplorer, setup_controls::kNavigator, setup_controls::kDefaultBrowser}) {
      // Comparing each option with the expected one also checks that the other two are not
      // selected.
      EXPECT_EQ(program.SetupButton(option)->isChecked(), option == c.selected)
          << c.browser << " " << option.text;
    }
    EXPECT_EQ(program.record.BrowserChoice, c.browser);
    // OntopState gives the check box as a number, 1 for ticked and 0 for not.
    EXPECT_EQ(program.Setup().OntopState(), c.ontop_ticked ? 1 : 0);
  }
}

TEST(SetupWindow, DrumsFollowTheHistoryAndClearingEmptiesIt) {
  IniContent content = ContentWith(NumberedEntries(2));
  Program program(content);
  program.OpenSetup();
  // Qt reports a widget on a tab page that isn't current as not visible, so General has to be in
  // front before isVisible() can tell the two drums apart.
  program.ShowTab(1);
  EXPECT_FALSE(program.ClearButton()->isVisible());
  EXPECT_TRUE(program.PlainDrum()->isVisible());
  // The plain drum does nothing.
  Program::Click(program.PlainDrum());
  EXPECT_TRUE(program.record.History.Items().empty());
  program.Done();

  // A search in the main window gives the glowing drum at the next opening.
  QComboBox* keywords = Child<QComboBox>(&program.MainWidget(), main_controls::kKeywords);
  keywords->lineEdit()->setText("new york");
  Program::Click(Child<QPushButton>(&program.MainWidget(), main_controls::kSearch));
  ASSERT_EQ(program.record.History.Items().size(), 1u);
  // ShowTab isn't needed again: General was current at Done and still is, so the drum that should
  // show can report itself visible.
  program.OpenSetup();
  EXPECT_TRUE(program.ClearButton()->isVisible());
  EXPECT_FALSE(program.PlainDrum()->isVisible());

  Program::Click(program.ClearButton());
  EXPECT_TRUE(program.record.History.Items().empty());
  // Clearing empties the main window's keyword list at once, without waiting for Done. The same
  // check after Done makes sure that closing doesn't fill the list again.
  EXPECT_EQ(keywords->count(), 0);
  EXPECT_FALSE(program.ClearButton()->isVisible());
  EXPECT_TRUE(program.PlainDrum()->isVisible());
  program.Done();
  EXPECT_EQ(keywords->count(), 0);
}

TEST(SetupWindow, BrowserOptionDisabledAtStartUpStaysDisabled) {
  auto registry = std::make_unique<FakeRegistry>();
  registry->defaults[kNavigatorKey] = "C:\\Netscape\\netscape.exe";
  IniContent content = ContentWith(NumberedEntries(4));
  content.browser = "IE";
  Program program(content, std::move(registry));
  // The ini content asks for IE, but only Navigator is registered, so the choice has already moved
  // to NN before the setup window exists.
  ASSERT_EQ(program.record.BrowserChoice, "NN");

  // Asks the Program for the widgets on each call, because the last call comes after the window
  // has been destroyed and created again. The text says which stage failed.
  auto check = [&](const char* when) {
    EXPECT_FALSE(program.Explorer()->isEnabled()) << when;
    EXPECT_FALSE(program.Explorer()->isChecked()) << when;
    EXPECT_TRUE(program.Navigator()->isEnabled()) << when;
    EXPECT_TRUE(program.Navigator()->isChecked()) << when;
  };
  program.OpenSetup();
  check("first opening");
  program.Done();
  program.OpenSetup();
  check("second opening");
  program.ShowEngines();
  program.ClickRow(0);
  // The answer has to be waiting before the click, since the question comes up while ClickDelete
  // is still running.
  program.Prompt().Queue(UserPrompt::Answer::Yes);
  program.ClickDelete();
  check("after a deletion rebuilt the window");
  program.CloseCommand(program.SetupWidget());  // a window made anew shows the same
  program.OpenSetup();
  check("window created anew");
}

TEST(SetupWindow, CloseCommandRunsDoneAndTheNextOpeningStartsAnew) {
  Program program(ContentWith(NumberedEntries(3)));
  program.OpenSetup();
  program.ShowEngines();
  // Sorts the list and picks a row, so that the second opening can show which of the two outlives
  // the window.
  program.ClickHeader(2);
  program.ClickRow(1);
  // Taken from the record, not worked out from the row, because after the sort row 1 need not hold
  // the entry it held before.
  const int chosen = program.record.Catalogue.CurrentEngine;

  EXPECT_TRUE(program.CloseCommand(program.SetupWidget()));
  EXPECT_FALSE(program.Windows().HasSetup());
  EXPECT_TRUE(program.MainWidget().isEnabled());
  // Focus moves between windows by way of events, so it is waited for and not read straight away.
  EXPECT_TRUE(WaitFocus(program.MainWidget()));
  EXPECT_EQ(
      Child<QComboBox>(&program.MainWidget(), main_controls::kEngines)->currentText().toStdString(),
      program.record.Catalogue.Entry(chosen).name);

  program.OpenSetup();
  // The tab and the sort order belonged to the window that is gone, so both are back at their
  // starting state. The selected entry survives because the record keeps it.
  EXPECT_EQ(program.Tabs()->currentIndex(), 2);
  EXPECT_FALSE(program.List().Sorted());
  EXPECT_EQ(program.SelectedId(), std::to_string(chosen));
}

TEST(SetupWindow, CloseCommandWaitsWhileTheEditorIsOpen) {
  Program program(ContentWith(NumberedEntries(3)));
  program.OpenSetup();
  program.ShowEngines();
  program.ClickEdit();
  ASSERT_TRUE(program.EditWidget().isVisible());
  // QWidget::close() returns false when the window refuses the close event, so the setup window
  // must still exist and be visible afterwards.
  EXPECT_FALSE(program.SetupWidget().close());
  EXPECT_TRUE(program.Windows().HasSetup());
  EXPECT_TRUE(program.SetupWidget().isVisible());
}

TEST(SetupWindow, StartupBoxSavesTheChosenOrTypedText) {
  struct Case {
    std::string typed;  // empty: an item chosen with the keyboard
    std::string saved;
  };
  // With five entries, "7" names no line and "abc" is no number, yet both are saved just as typed.
  // The empty case takes the keyboard path and moves from 2 to 3.
  for (const Case& c : std::vector<Case>{{"", "3"}, {"7", "7"}, {"abc", "abc"}}) {
    Program program(ContentWith(NumberedEntries(5), "2"));
    program.OpenSetup();
    program.ShowEngines();
    QComboBox* total = program.StartupBox();
    ASSERT_EQ(total->currentText(), "2");
    if (c.typed.empty()) {
      total->setFocus();
      // An arrow key counts as a pick and reaches the record at once, while in the branch below
      // the record still holds 2 after the typing.
      QTest::keyClick(total, Qt::Key_Down);  // 2 -> 3
      EXPECT_EQ(program.record.Catalogue.StartupEngine, "3");
    } else {
      total->lineEdit()->selectAll();
      QTest::keyClicks(total->lineEdit(), QString::fromStdString(c.typed));
      EXPECT_EQ(total->currentText().toStdString(), c.typed);
      EXPECT_EQ(program.record.Catalogue.StartupEngine, "2") << "typing only shows";
      EXPECT_EQ(total->count(), 5) << "typing adds no item";
    }
    program.Done();
    program.Main().Shutdown();
    // The line end is part of the search so that a longer value can't pass: startup=3 alone would
    // also be found in startup=31.
    EXPECT_NE(program.folder.ReadIni().find("startup=" + c.saved + "\r\n"), std::string::npos)
        << c.saved;
  }
}

// The box takes a typed text that names a line for a choice of that line
// when Enter ends the typing or the focus moves on: neither is a pick.
TEST(SetupWindow, TypingALineOfTheStartupBoxIsNoPick) {
  Program program(ContentWith(NumberedEntries(5), "2"));
  program.OpenSetup();
  program.ShowEngines();
  QComboBox* total = program.StartupBox();
  program.TypeInStartupBox("4");
  QTest::keyClick(total, Qt::Key_Return);
  EXPECT_EQ(program.record.Catalogue.StartupEngine, "2") << "Enter after typing";

  total->lineEdit()->selectAll();
  QTest::keyClicks(total->lineEdit(), "5");
  program.ListView().setFocus();
  // Makes sure the focus has really left the box; otherwise the next check would pass without the
  // case having been tried.
  ASSERT_FALSE(total->hasFocus());
  EXPECT_EQ(program.record.Catalogue.StartupEngine, "2") << "the focus moving on";
  EXPECT_EQ(total->currentText(), "5");

  // The arrow keys pick from the list, on from the line shown.
  total->setFocus();
  // Up goes from the 5 on show to 4. A step counted from the 2 still in the record would have
  // given 1.
  QTest::keyClick(total, Qt::Key_Up);
  EXPECT_EQ(program.record.Catalogue.StartupEngine, "4");
}

TEST(SetupWindow, TypedTextThatEqualsAnItemIsNoChoice) {
  enum class Commit { Enter, FocusLeaves };
  // Each way of ending the typing gets a Program of its own, so that both start from 2 in the box
  // and in the record.
  for (Commit commit : {Commit::Enter, Commit::FocusLeaves}) {
    Program program(ContentWith(NumberedEntries(5), "2"));
    program.OpenSetup();
    program.ShowEngines();
    QComboBox* total = program.StartupBox();
    program.TypeInStartupBox("3");
    if (commit == Commit::Enter) {
      QTest::keyClick(total, Qt::Key_Return);
    } else {
      program.SetupButton(setup_controls::kDelete)->setFocus();
    }
    EXPECT_EQ(program.record.Catalogue.StartupEngine, "2") << static_cast<int>(commit);
    // A deletion rebuilds the box from memory: the number there is still 2.
    program.ClickRow(4);
    program.Prompt().Queue(UserPrompt::Answer::Yes);
    program.ClickDelete();
    // The pointer taken before the deletion is still used: the rebuild changes what the box holds
    // and keeps the box itself.
    EXPECT_EQ(total->currentText(), "2") << static_cast<int>(commit);
  }

  // A choice from the drop-down list sets it.
  Program program(ContentWith(NumberedEntries(5), "2"));
  program.OpenSetup();
  program.ShowEngines();
  QComboBox* total = program.StartupBox();
  total->showPopup();
  // Model rows count from 0 and the entries from 1, so row 3 is the line "4". Return in the list's
  // view then commits it as a click would.
  total->view()->setCurrentIndex(total->model()->index(3, 0));
  QTest::keyClick(total->view(), Qt::Key_Return);
  EXPECT_EQ(program.record.Catalogue.StartupEngine, "4");
}

TEST(SetupWindow, BrowserOptionsShowWhatDetectionFound) {
  // Mind the order: the flags for what is found put Navigator before Explorer, as RegistryWith
  // does, while option 1 is Explorer, option 2 Navigator and option 3 the default browser. The
  // rows show the rule for a choice whose browser is missing: the default browser if there is one,
  // else the one browser found, else NN with no option selected.
  const struct Case {
    const char* found;
    bool navigator;
    bool explorer;
    bool default_browser;
    bool option1_enabled, option1_selected, option2_enabled, option2_selected;
    bool option3_enabled, option3_selected;
    const char* choice;
  } cases[] = {
      {"only Explorer", false, true, false, true, true, false, false, false, false, "IE"},
      {"only Navigator", true, false, false, false, false, true, true, false, false, "NN"},
      {"neither", false, false, false, false, false, false, false, false, false, "NN"},
      {"Explorer and a default", false, true, true, true, false, false, false, true, true,
       "DEFAULT"},
      {"Navigator and a default", true, false, true, false, false, true, false, true, true,
       "DEFAULT"},
      {"only a default", false, false, true, false, false, false, false, true, true, "DEFAULT"},
  };
  for (const Case& c : cases) {
    IniContent content = ContentWith(NumberedEntries(2));
    content.browser = c.navigator ? "IE" : "NN";  // one that is missing, as read
    // The one box when nothing can open an address, at start.
    std::vector<UserPrompt::Answer> at_start;
    // The answer goes in through the constructor because the box appears while the Program is
    // being built, before Queue could be called on it.
    if (!c.navigator && !c.explorer && !c.default_browser) at_start = {UserPrompt::Answer::Ok};
    Program program(content, RegistryWith(c.navigator, c.explorer, c.default_browser), at_start);
    // Counting the questions also shows that the program starts without a box as soon as one of
    // the three is found.
    EXPECT_EQ(program.Prompt().asked.size(),
              c.navigator || c.explorer || c.default_browser ? 0u : 1u)
        << c.found;
    program.OpenSetup();
    program.ShowTab(1);
    EXPECT_EQ(program.Explorer()->isEnabled(), c.option1_enabled) << c.found;
    EXPECT_EQ(program.Explorer()->isChecked(), c.option1_selected) << c.found;
    EXPECT_EQ(program.Navigator()->isEnabled(), c.option2_enabled) << c.found;
    EXPECT_EQ(program.Navigator()->isChecked(), c.option2_selected) << c.found;
    EXPECT_EQ(DefaultBrowser(program)->isEnabled(), c.option3_enabled) << c.found;
    EXPECT_EQ(DefaultBrowser(program)->isChecked(), c.option3_selected) << c.found;
    EXPECT_EQ(program.record.BrowserChoice, c.choice) << c.found;
  }
}

TEST(SetupWindow, DefaultBrowserIsChosenByAClickAndSaved) {
  IniContent content = ContentWith(NumberedEntries(2));
  content.browser = "NN";
  Program program(content, RegistryWith(true, true, true));
  program.OpenSetup();
  program.ShowTab(1);
  // A default browser is registered too, but Navigator is present, so the NN that was read stands
  // until the click below.
  EXPECT_TRUE(program.Navigator()->isChecked());
  Program::Click(DefaultBrowser(program));
  EXPECT_EQ(program.record.BrowserChoice, "DEFAULT");
  EXPECT_TRUE(DefaultBrowser(program)->isChecked());
  EXPECT_FALSE(program.Navigator()->isChecked());
  EXPECT_FALSE(program.Explorer()->isChecked());
  program.Done();
  program.Main().Shutdown();
  EXPECT_NE(program.folder.ReadIni().find("browser=DEFAULT\r\n"), std::string::npos);
}

TEST(SetupWindow, ClosingTheMainWindowOverTheSetupWindowOrEditorSavesTheirValues) {
  for (const bool editor_open : {false, true}) {
    Program program(ContentWith(NumberedEntries(4), "1"));
    program.OpenSetup();
    program.ShowTab(1);
    Program::Click(program.OnTop());
    program.ShowEngines();
    // "9" names none of the four entries and Done is never pressed, so the startup=9 found later
    // shows that closing the main window saves the text in the box.
    program.TypeInStartupBox("9");
    if (editor_open) program.ClickAdd();

    EXPECT_TRUE(program.MainWidget().close());
    // Exactly one quit is expected, even with two or three windows open at the time of the close.
    EXPECT_EQ(program.toolkit.quits, 1) << editor_open;
    EXPECT_FALSE(program.MainWidget().isVisible()) << editor_open;
    EXPECT_FALSE(program.SetupWidget().isVisible()) << editor_open;
    // HasEdit comes first because the editor may not exist in the run that doesn't open it; the &&
    // then leaves EditWidget uncalled.
    EXPECT_FALSE(program.Windows().HasEdit() && program.EditWidget().isVisible()) << editor_open;
    const std::string ini = program.folder.ReadIni();
    EXPECT_NE(ini.find("ontop=1\r\n"), std::string::npos) << editor_open;
    EXPECT_NE(ini.find("startup=9\r\n"), std::string::npos) << editor_open;
  }
}

TEST(SetupWindow, ARunThatNeverOpensItSavesItsTwoValuesAsRead) {
  IniContent content = ContentWith(NumberedEntries(3), "2");
  content.ontop = "1";
  Program program(content);
  // Checked before Shutdown, so that the opposite result below shows Shutdown to be what creates
  // the window.
  EXPECT_FALSE(program.Windows().HasSetup());
  program.Main().Shutdown();
  EXPECT_TRUE(program.Windows().HasSetup()) << "created hidden to be read";
  EXPECT_FALSE(program.SetupWidget().isVisible());
  const std::string ini = program.folder.ReadIni();
  EXPECT_NE(ini.find("ontop=1\r\n"), std::string::npos);
  EXPECT_NE(ini.find("startup=2\r\n"), std::string::npos);
}

TEST(SetupWindow, HelpBarNamesTheControlUnderThePointer) {
  Program program(ContentWith(NumberedEntries(2)));
  program.OpenSetup();
  QWidget& setup = program.SetupWidget();
  program.ShowTab(1);
  QLabel* bar = program.SetupHelpBar();
  // On a real display the pointer's report comes a moment later.
  auto shows_at = [&](QWidget* w, const QString& expected) {
    QTest::mouseMove(w, w->rect().center());
    return QTest::qWaitFor([&] { return bar->text() == expected; }, 1000);
  };
  EXPECT_TRUE(shows_at(program.SetupButton(setup_controls::kDone), "Return to the Main Menu"))
      << Utf8(bar->text());
  EXPECT_TRUE(shows_at(program.Navigator(), "Choose Netscape Navigator as your Browser"))
      << Utf8(bar->text());
  // Disabled here (no default browser found), it still names itself.
  ASSERT_FALSE(DefaultBrowser(program)->isEnabled());
  EXPECT_TRUE(shows_at(DefaultBrowser(program), "Choose your Default Browser"))
      << Utf8(bar->text());
  EXPECT_TRUE(shows_at(Child<QWidget>(&setup, setup_controls::kUnused1), "For Future Use"))
      << Utf8(bar->text());
  // The tab bar has no help text and empties the bar. Going there between the two unused boxes
  // matters because they share one text: without it the second check could pass on what the first
  // had left.
  EXPECT_TRUE(shows_at(program.Tabs()->tabBar(), "")) << Utf8(bar->text());
  EXPECT_TRUE(shows_at(Child<QWidget>(&setup, setup_controls::kUnused2), "For Future Use"))
      << Utf8(bar->text());
}

}  // namespace
}  // namespace fendrel::testing
