// The main window's help bar: the control under the pointer names itself and
// the help text of its layout row becomes the bar's text.

#include "MainFixture.h"
#include "ui/edit/EditLayout.h"
#include "ui/help/HelpBar.h"
#include "ui/qt/HoverTip.h"
#include "ui/setup/SetupLayout.h"

namespace fendrel::testing {
namespace {

class MainHelp : public MainFixture {
 protected:
  // The centre comes from geometry(), which is relative to the control's parent, while the move is
  // sent in the window's coordinates. The two agree only for a control placed directly in the main
  // window; one nested deeper would need its position mapped first.
  void PointAt(main_controls::Name<> name) {
    QWidget* control = Child(&MainWidget(), name);
    QTest::mouseMove(&MainWidget(), control->geometry().center());
  }
};

TEST_F(MainHelp, EachControlUnderThePointerShowsItsText) {
  IniContent content = CatalogueContent(folder);
  content.startup = "1";  // Google shows every button
  Start(content);
  EXPECT_EQ(HelpBar()->text(), "");
  const struct {
    main_controls::Name<> control;
    const char* text;
  } rows[] = {
      {main_controls::kSearch, "Search Now!"},
      {main_controls::kKeywords, "Type Keyword(s)"},
      {main_controls::kQuit, "Quit"},
      {main_controls::kSetup, "Setup"},
      {main_controls::kCategories, "Select Category"},
      {main_controls::kEngines, "Select Engine"},
      {main_controls::kLogo, "Go To Engine Homepage"},
      {main_controls::kAdvanced, "Go to Advanced Searchpage"},
  };
  // No two rows share a text, so a bar still holding the previous row's text fails the check.
  for (const auto& row : rows) {
    PointAt(row.control);
    EXPECT_EQ(Utf8(HelpBar()->text()), row.text) << row.control;
  }

  // The help bar itself has no row: it empties the bar.
  PointAt(main_controls::kHelpBar);
  // The loop left "Go to Advanced Searchpage" in the bar, so an empty text here shows that it was
  // cleared.
  EXPECT_EQ(HelpBar()->text(), "");
}

TEST_F(MainHelp, DisabledControlsAreReportedAndTheTextStaysWhenThePointerLeaves) {
  Start(CatalogueContent(folder));
  // Qt widgets do not handle mouse events while disabled, so the report must not depend on the
  // button's own mouse handling.
  Button(main_controls::kQuit)->setEnabled(false);
  PointAt(main_controls::kQuit);
  EXPECT_EQ(HelpBar()->text(), "Quit");
  QTest::mouseMove(&MainWidget(), QPoint(-50, -50));
  EXPECT_EQ(HelpBar()->text(), "Quit");
}

TEST_F(MainHelp, TextsChangeWithTheHelpBarHidden) {
  IniContent content = CatalogueContent(folder);
  // The text is read from the bar itself, so the check holds whether or not the bar is visible.
  content.statusbar = "0";
  Start(content);
  PointAt(main_controls::kSearch);
  EXPECT_EQ(HelpBar()->text(), "Search Now!");
}

// Frames and images in other windows: a widget without a name of its own
// reports the nearest named ancestor; names compare exactly.
TEST(HoverTipAlone, ReportsTheNearestDeclaredAncestorOrTheWindow) {
  QWidget window;
  window.setObjectName("setup");
  window.resize(200, 100);
  auto* frame = new QWidget(&window);
  frame->setObjectName(ObjectName(setup_controls::kHistoryFrame));
  frame->setGeometry(0, 0, 100, 100);
  // Has no object name: the pointer at (30, 30) lies over this widget, and the report has to climb
  // to the frame around it.
  auto* inner = new QWidget(frame);
  inner->setGeometry(10, 10, 50, 50);
  auto* other = new QWidget(&window);
  // Named, but not in the list given to the tip, so the pointer at (150, 50) is reported as the
  // window, "setup".
  other->setObjectName("frame2");
  other->setGeometry(100, 0, 100, 100);
  // One pixel in the corner keeps the label away from both points the pointer visits.
  auto* label = new QLabel(&window);
  label->setGeometry(0, 99, 1, 1);

  qt::HoverTip tip(&window,
                   {ObjectName(setup_controls::kHistoryFrame), ObjectName(setup_controls::kDone)});
  std::vector<std::string> reports;
  tip.OnReport([&](const std::string& name) {
    reports.push_back(name);
    label->setText(QString::fromStdString(HelpText(SetupWindowLayout(), name)));
  });
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  QTest::mouseMove(&window, QPoint(30, 30));
  EXPECT_EQ(label->text(), "Clear Search History");
  QTest::mouseMove(&window, QPoint(150, 50));
  EXPECT_EQ(label->text(), "");
  // Exactly two entries: one report for each move, and none from showing the window.
  EXPECT_EQ(reports, (std::vector<std::string>{setup_controls::kHistoryFrame, "setup"}));
}

TEST(HelpTables, RowsAreLookedUpExactlyPerWindow) {
  EXPECT_EQ(HelpText(MainWindowLayout(), main_controls::kSearch), "Search Now!");
  EXPECT_EQ(HelpText(MainWindowLayout(), "Search_button"), "");
  EXPECT_EQ(HelpText(SetupWindowLayout(), setup_controls::kDone), "Return to the Main Menu");
  EXPECT_EQ(HelpText(EditWindowLayout(), edit_controls::kBrowse), "Set Path to the Engine's Logo");
  EXPECT_EQ(HelpText(SetupWindowLayout(), setup_controls::kUnused2), "For Future Use");
  // The same name has a text in the setup window's table, so a lookup must stay within the layout
  // it is given.
  EXPECT_EQ(HelpText(MainWindowLayout(), setup_controls::kDone), "");
}

}  // namespace
}  // namespace fendrel::testing
