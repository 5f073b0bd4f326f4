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

TEST(SetupWindow, IsBuiltAsDesigned) {
  Program program(SpecWith(NumberedEntries(3)));
  SetupWindow& setup = program.Setup();  // created hidden, as SaveSettings would
  EXPECT_FALSE(setup.isVisible());
  EXPECT_EQ(setup.objectName(), "setup");
  EXPECT_EQ(setup.windowTitle(), "Fendrel SETUP");
  EXPECT_EQ(setup.size(), QSize(332, 247));
  EXPECT_EQ(setup.minimumSize(), setup.maximumSize());
  const Qt::WindowFlags flags = setup.windowFlags();
  EXPECT_EQ(setup.windowType(), Qt::Dialog);
  EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinMaxButtonsHint));

  QTabWidget* tabs = Child<QTabWidget>(&setup, "SSTab1");
  ASSERT_EQ(tabs->count(), 3);
  EXPECT_EQ(tabs->tabText(0), "Engines");
  EXPECT_EQ(tabs->tabText(1), "General");
  EXPECT_EQ(tabs->tabText(2), "About");

  const std::vector<std::pair<const char*, const char*>> captions = {
      {"command3", "Edit   >>"},        {"Command6", "Add   >>"},
      {"Command7", "Delete"},           {"Command4", "Done"},
      {"Option1", "Internet Explorer"}, {"Option2", "Netscape Navigator"},
      {"ontop", "Always on top"},       {"stat_bar", "Helpbars"},
      {"Check1", "Not used"},           {"Check2", "Not used"}};
  for (const auto& [name, caption] : captions) {
    auto* button = Child<QAbstractButton>(&setup, name);
    if (button) {
      EXPECT_EQ(Utf8(button->text()), caption) << name;
    }
  }
  EXPECT_EQ(Child<QGroupBox>(&setup, "Frame1")->title(), "Choose Browser");
  EXPECT_EQ(Child<QGroupBox>(&setup, "Frame2")->title(), "    Clear History");
  EXPECT_EQ(Child<QGroupBox>(&setup, "Frame3")->title(), "Options");
  EXPECT_EQ(Child<QLabel>(&setup, "Label3")->text(), "Startup id.");
  EXPECT_EQ(Child<QLabel>(&setup, "Label1")->text(), "presents:");
  for (const char* unused : {"Check1", "Check2"}) {
    EXPECT_FALSE(Child<QCheckBox>(&setup, unused)->isEnabled());
    EXPECT_FALSE(Child<QCheckBox>(&setup, unused)->isChecked());
  }
  EXPECT_EQ(Child<QLabel>(&setup, "Picture2")->pixmap().size(), QSize(105, 32));
  EXPECT_EQ(Child<QLabel>(&setup, "Picture1")->pixmap().size(), QSize(105, 100));
  EXPECT_TRUE(Child<QLabel>(&setup, "Label4")->text().contains(QString::fromLatin1(kVersion)));
  QComboBox* total = Child<QComboBox>(&setup, "total");
  EXPECT_TRUE(total->isEditable());
  EXPECT_EQ(total->insertPolicy(), QComboBox::NoInsert);
}

TEST(SetupWindow, ShowsAboutFirstThenTheTabLastChosen) {
  Program program(SpecWith(NumberedEntries(3)));
  program.OpenSetup();
  EXPECT_EQ(program.Setup().Tabs()->currentIndex(), 2);
  program.ShowTab(1);
  program.Done();
  EXPECT_FALSE(program.Setup().isVisible());
  program.OpenSetup();
  EXPECT_EQ(program.Setup().Tabs()->currentIndex(), 1);
}

TEST(SetupWindow, OptionsChangeTheRecordAndTheMainWindowTakesThemOnDone) {
  IniContent content = SpecWith(NumberedEntries(2));
  content.statusbar = "1";
  content.ontop = "0";
  content.browser = "NN";
  Program program(content);
  MainWindow& main = program.Main();
  ASSERT_EQ(main.height(), MainWindow::kHeightWithHelpBar);
  ASSERT_FALSE(main.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

  program.OpenSetup();
  GeneralTab* general = program.Setup().General();
  program.ShowTab(1);
  EXPECT_FALSE(main.isEnabled());

  Program::Click(general->HelpBars());
  EXPECT_EQ(program.record.HelpBarsOn, 0);
  Program::Click(general->OnTop());
  EXPECT_EQ(program.record.AlwaysOnTop, 1);
  Program::Click(general->Explorer());
  EXPECT_EQ(program.record.BrowserChoice, "IE");
  Program::Click(general->Navigator());
  EXPECT_EQ(program.record.BrowserChoice, "NN");
  Program::Click(general->Explorer());

  // Nothing takes effect before Done; the open window keeps its own help bar.
  EXPECT_TRUE(program.Setup().HelpBarLabel()->isVisible());
  EXPECT_EQ(main.height(), MainWindow::kHeightWithHelpBar);
  EXPECT_FALSE(main.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

  program.Done();
  EXPECT_TRUE(main.isEnabled());
  EXPECT_EQ(main.height(), MainWindow::kHeightWithoutHelpBar);
  EXPECT_TRUE(main.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

  // The next opening hides the setup window's own help bar too.
  program.OpenSetup();
  EXPECT_FALSE(program.Setup().HelpBarLabel()->isVisible());
  Program::Click(general->HelpBars());
  Program::Click(general->OnTop());
  program.Done();
  EXPECT_EQ(main.height(), MainWindow::kHeightWithHelpBar);
  EXPECT_FALSE(main.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

  main.Shutdown();
  const std::string ini = program.folder.ReadIni();
  EXPECT_NE(ini.find("statusbar=1"), std::string::npos);
  EXPECT_NE(ini.find("ontop=0"), std::string::npos);
  EXPECT_NE(ini.find("browser=IE"), std::string::npos);
}

TEST(SetupWindow, ShowsTheRecordWithoutChangingIt) {
  struct Case {
    std::string statusbar, ontop, browser;
    bool bars_ticked, ontop_ticked, explorer_selected;
  };
  const std::vector<Case> cases = {
      {"1", "0", "IE", true, false, true},
      {"0", "1", "NN", false, true, false},
      // A choice that names neither browser shows the Navigator option and
      // stays as it was: selecting from code is no click.
      {"1", "1", "XX", true, true, false},
  };
  for (const Case& c : cases) {
    IniContent content = SpecWith(NumberedEntries(1));
    content.statusbar = c.statusbar;
    content.ontop = c.ontop;
    content.browser = c.browser;
    Program program(content);
    program.OpenSetup();
    GeneralTab* general = program.Setup().General();
    EXPECT_EQ(general->HelpBars()->isChecked(), c.bars_ticked) << c.browser;
    EXPECT_EQ(general->OnTop()->isChecked(), c.ontop_ticked) << c.browser;
    EXPECT_EQ(general->Explorer()->isChecked(), c.explorer_selected) << c.browser;
    EXPECT_EQ(general->Navigator()->isChecked(), !c.explorer_selected) << c.browser;
    EXPECT_EQ(program.record.BrowserChoice, c.browser);
    EXPECT_EQ(program.Setup().OntopState(), c.ontop_ticked ? 1 : 0);
  }
}

TEST(SetupWindow, DrumsFollowTheHistoryAndClearingEmptiesIt) {
  IniContent content = SpecWith(NumberedEntries(2));
  Program program(content);
  program.OpenSetup();
  GeneralTab* general = program.Setup().General();
  program.ShowTab(1);
  EXPECT_FALSE(general->ClearButton()->isVisible());
  EXPECT_TRUE(general->PlainDrum()->isVisible());
  // The plain drum does nothing.
  Program::Click(general->PlainDrum());
  EXPECT_TRUE(program.record.History.Items().empty());
  program.Done();

  // A search in the main window gives the glowing drum at the next opening.
  QComboBox* keywords = Child<QComboBox>(&program.Main(), "Searchstring");
  keywords->lineEdit()->setText("new york");
  Program::Click(Child<QPushButton>(&program.Main(), "search_button"));
  ASSERT_EQ(program.record.History.Items().size(), 1u);
  program.OpenSetup();
  EXPECT_TRUE(general->ClearButton()->isVisible());
  EXPECT_FALSE(general->PlainDrum()->isVisible());

  Program::Click(general->ClearButton());
  EXPECT_TRUE(program.record.History.Items().empty());
  EXPECT_EQ(keywords->count(), 0);
  EXPECT_FALSE(general->ClearButton()->isVisible());
  EXPECT_TRUE(general->PlainDrum()->isVisible());
  program.Done();
  EXPECT_EQ(keywords->count(), 0);
}

TEST(SetupWindow, BrowserOptionDisabledAtStartUpStaysDisabled) {
  auto registry = std::make_unique<FakeRegistry>();
  registry->defaults[kNavigatorKey] = "C:\\Netscape\\netscape.exe";
  IniContent content = SpecWith(NumberedEntries(4));
  content.browser = "IE";
  Program program(content, std::move(registry));
  ASSERT_EQ(program.record.BrowserChoice, "NN");

  auto check = [&](const char* when) {
    GeneralTab* general = program.Setup().General();
    EXPECT_FALSE(general->Explorer()->isEnabled()) << when;
    EXPECT_FALSE(general->Explorer()->isChecked()) << when;
    EXPECT_TRUE(general->Navigator()->isEnabled()) << when;
    EXPECT_TRUE(general->Navigator()->isChecked()) << when;
  };
  program.OpenSetup();
  check("first opening");
  program.Done();
  program.OpenSetup();
  check("second opening");
  program.ShowEngines();
  program.ClickRow(0);
  program.Prompt().Queue(UserPrompt::Answer::Yes);
  Program::Click(program.Tab().DeleteButton());
  check("after a deletion rebuilt the window");
  program.CloseCommand(program.Setup());  // a window made anew shows the same
  program.OpenSetup();
  check("window created anew");
}

TEST(SetupWindow, CloseCommandRunsDoneAndTheNextOpeningStartsAnew) {
  Program program(SpecWith(NumberedEntries(3)));
  program.OpenSetup();
  program.ShowEngines();
  program.ClickHeader(2);
  program.ClickRow(1);
  const int chosen = program.record.Catalogue.CurrentEngine;

  EXPECT_TRUE(program.CloseCommand(program.Setup()));
  EXPECT_FALSE(program.windows->HasSetup());
  EXPECT_TRUE(program.Main().isEnabled());
  EXPECT_TRUE(WaitFocus(program.Main()));
  EXPECT_EQ(Child<QComboBox>(&program.Main(), "eng_combo")->currentText().toStdString(),
            program.record.Catalogue.Entry(chosen).name);

  program.OpenSetup();
  EXPECT_EQ(program.Setup().Tabs()->currentIndex(), 2);
  EXPECT_FALSE(program.List().Sorted());
  EXPECT_EQ(program.SelectedId(), std::to_string(chosen));
}

TEST(SetupWindow, CloseCommandWaitsWhileTheEditorIsOpen) {
  Program program(SpecWith(NumberedEntries(3)));
  program.OpenSetup();
  program.ShowEngines();
  program.ClickEdit();
  ASSERT_TRUE(program.Edit().isVisible());
  EXPECT_FALSE(program.Setup().close());
  EXPECT_TRUE(program.windows->HasSetup());
  EXPECT_TRUE(program.Setup().isVisible());
}

TEST(SetupWindow, StartupBoxSavesTheChosenOrTypedText) {
  struct Case {
    std::string typed;  // empty: an item chosen with the keyboard
    std::string saved;
  };
  for (const Case& c : std::vector<Case>{{"", "3"}, {"7", "7"}, {"abc", "abc"}}) {
    Program program(SpecWith(NumberedEntries(5), "2"));
    program.OpenSetup();
    program.ShowEngines();
    QComboBox* total = program.Tab().StartupBox();
    ASSERT_EQ(total->currentText(), "2");
    if (c.typed.empty()) {
      total->setFocus();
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
    EXPECT_NE(program.folder.ReadIni().find("startup=" + c.saved + "\r\n"), std::string::npos)
        << c.saved;
  }
}

TEST(SetupWindow, TypedTextThatEqualsAnItemIsNoChoice) {
  enum class Commit { Enter, FocusLeaves };
  for (Commit commit : {Commit::Enter, Commit::FocusLeaves}) {
    Program program(SpecWith(NumberedEntries(5), "2"));
    program.OpenSetup();
    program.ShowEngines();
    QComboBox* total = program.Tab().StartupBox();
    total->setFocus();
    total->lineEdit()->selectAll();
    QTest::keyClicks(total, "3");
    if (commit == Commit::Enter) {
      QTest::keyClick(total, Qt::Key_Return);
    } else {
      program.Tab().DeleteButton()->setFocus();
    }
    EXPECT_EQ(program.record.Catalogue.StartupEngine, "2") << static_cast<int>(commit);
    // A deletion rebuilds the box from memory: the number there is still 2.
    program.ClickRow(4);
    program.Prompt().Queue(UserPrompt::Answer::Yes);
    Program::Click(program.Tab().DeleteButton());
    EXPECT_EQ(total->currentText(), "2") << static_cast<int>(commit);
  }

  // A choice from the drop-down list sets it.
  Program program(SpecWith(NumberedEntries(5), "2"));
  program.OpenSetup();
  program.ShowEngines();
  QComboBox* total = program.Tab().StartupBox();
  total->showPopup();
  total->view()->setCurrentIndex(total->model()->index(3, 0));
  QTest::keyClick(total->view(), Qt::Key_Return);
  EXPECT_EQ(program.record.Catalogue.StartupEngine, "4");
}

TEST(SetupWindow, BrowserOptionsShowWhatDetectionFound) {
  const struct Case {
    const char* found;
    bool navigator;
    bool explorer;
    bool option1_enabled, option1_selected, option2_enabled, option2_selected;
    const char* choice;
  } cases[] = {
      {"only Explorer", false, true, true, true, false, false, "IE"},
      {"only Navigator", true, false, false, false, true, true, "NN"},
      {"neither", false, false, false, false, false, false, "NN"},
  };
  for (const Case& c : cases) {
    auto registry = std::make_unique<FakeRegistry>();
    if (c.navigator) registry->defaults[kNavigatorKey] = "C:\\Netscape\\netscape.exe";
    if (c.explorer) {
      registry->defaults[kExplorerKey] = "C:\\Program Files\\Internet Explorer\\iexplore.exe";
    }
    IniContent content = SpecWith(NumberedEntries(2));
    content.browser = c.navigator ? "IE" : "NN";  // the other one, as read
    Program program(content, std::move(registry));
    program.OpenSetup();
    program.ShowTab(1);
    GeneralTab* general = program.Setup().General();
    EXPECT_EQ(general->Explorer()->isEnabled(), c.option1_enabled) << c.found;
    EXPECT_EQ(general->Explorer()->isChecked(), c.option1_selected) << c.found;
    EXPECT_EQ(general->Navigator()->isEnabled(), c.option2_enabled) << c.found;
    EXPECT_EQ(general->Navigator()->isChecked(), c.option2_selected) << c.found;
    EXPECT_EQ(program.record.BrowserChoice, c.choice) << c.found;
  }
}

TEST(SetupWindow, ClosingTheMainWindowOverTheSetupWindowOrEditorSavesTheirValues) {
  for (const bool editor_open : {false, true}) {
    Program program(SpecWith(NumberedEntries(4), "1"));
    int quits = 0;
    program.Main().SetQuit([&quits] { ++quits; });
    program.OpenSetup();
    program.ShowTab(1);
    Program::Click(program.Setup().General()->OnTop());
    program.ShowEngines();
    QComboBox* total = program.Tab().StartupBox();
    total->setFocus();
    total->lineEdit()->selectAll();
    QTest::keyClicks(total, "9");
    if (editor_open) program.ClickAdd();

    EXPECT_TRUE(program.Main().close());
    EXPECT_EQ(quits, 1) << editor_open;
    EXPECT_FALSE(program.Main().isVisible()) << editor_open;
    EXPECT_FALSE(program.Setup().isVisible()) << editor_open;
    EXPECT_FALSE(program.windows->HasEdit() && program.Edit().isVisible()) << editor_open;
    const std::string ini = program.folder.ReadIni();
    EXPECT_NE(ini.find("ontop=1\r\n"), std::string::npos) << editor_open;
    EXPECT_NE(ini.find("startup=9\r\n"), std::string::npos) << editor_open;
  }
}

TEST(SetupWindow, ARunThatNeverOpensItSavesItsTwoValuesAsRead) {
  IniContent content = SpecWith(NumberedEntries(3), "2");
  content.ontop = "1";
  Program program(content);
  EXPECT_FALSE(program.windows->HasSetup());
  program.Main().Shutdown();
  EXPECT_TRUE(program.windows->HasSetup()) << "created hidden to be read";
  EXPECT_FALSE(program.Setup().isVisible());
  const std::string ini = program.folder.ReadIni();
  EXPECT_NE(ini.find("ontop=1\r\n"), std::string::npos);
  EXPECT_NE(ini.find("startup=2\r\n"), std::string::npos);
}

TEST(SetupWindow, HelpBarNamesTheControlUnderThePointer) {
  Program program(SpecWith(NumberedEntries(2)));
  program.OpenSetup();
  SetupWindow& setup = program.Setup();
  program.ShowTab(1);
  QLabel* bar = setup.HelpBarLabel();
  // On a real display the pointer's report comes a moment later.
  auto shows_at = [&](QWidget* w, const QString& expected) {
    QTest::mouseMove(w, w->rect().center());
    return QTest::qWaitFor([&] { return bar->text() == expected; }, 1000);
  };
  EXPECT_TRUE(shows_at(setup.DoneButton(), "Return to the Main Menu")) << Utf8(bar->text());
  EXPECT_TRUE(shows_at(setup.General()->Navigator(), "Choose Netscape Navigator as your Browser"))
      << Utf8(bar->text());
  EXPECT_TRUE(shows_at(Child<QWidget>(&setup, "Check1"), "For Future Use")) << Utf8(bar->text());
  EXPECT_TRUE(shows_at(setup.Tabs()->tabBar(), "")) << Utf8(bar->text());
  EXPECT_TRUE(shows_at(Child<QWidget>(&setup, "Check2"), "For Future Use")) << Utf8(bar->text());
}

}  // namespace
}  // namespace fendrel::testing
