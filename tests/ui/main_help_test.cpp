// The main window's help bar: the control under the pointer names itself and
// the table turns the name into the bar's text.

#include "MainFixture.h"
#include "ui/help/HelpTables.h"
#include "ui/qt/HoverTip.h"

namespace fendrel::testing {
namespace {

class MainHelp : public MainFixture {
 protected:
  void PointAt(const char* name) {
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
    const char* control;
    const char* text;
  } rows[] = {
      {"search_button", "Search Now!"}, {"Searchstring", "Type Keyword(s)"},
      {"quit_button", "Quit"},          {"setup_button", "Setup"},
      {"cat_combo", "Select Category"}, {"eng_combo", "Select Engine"},
      {"img", "Go To Engine Homepage"}, {"adv_button", "Go to Advanced Searchpage"},
  };
  for (const auto& row : rows) {
    PointAt(row.control);
    EXPECT_EQ(Utf8(HelpBar()->text()), row.text) << row.control;
  }

  // The help bar itself has no row: it empties the bar.
  PointAt("Label2");
  EXPECT_EQ(HelpBar()->text(), "");
}

TEST_F(MainHelp, DisabledControlsAreReportedAndTheTextStaysWhenThePointerLeaves) {
  Start(CatalogueContent(folder));
  Button("quit_button")->setEnabled(false);
  PointAt("quit_button");
  EXPECT_EQ(HelpBar()->text(), "Quit");
  QTest::mouseMove(&MainWidget(), QPoint(-50, -50));
  EXPECT_EQ(HelpBar()->text(), "Quit");
}

TEST_F(MainHelp, TextsChangeWithTheHelpBarHidden) {
  IniContent content = CatalogueContent(folder);
  content.statusbar = "0";
  Start(content);
  PointAt("search_button");
  EXPECT_EQ(HelpBar()->text(), "Search Now!");
}

// Frames and images in other windows: a widget without a name of its own
// reports the nearest named ancestor; names compare exactly.
TEST(HoverTipAlone, ReportsTheNearestDeclaredAncestorOrTheWindow) {
  QWidget window;
  window.setObjectName("setup");
  window.resize(200, 100);
  auto* frame = new QWidget(&window);
  frame->setObjectName("Frame2");
  frame->setGeometry(0, 0, 100, 100);
  auto* inner = new QWidget(frame);
  inner->setGeometry(10, 10, 50, 50);
  auto* other = new QWidget(&window);
  other->setObjectName("frame2");
  other->setGeometry(100, 0, 100, 100);
  auto* label = new QLabel(&window);
  label->setGeometry(0, 99, 1, 1);

  qt::HoverTip tip(&window, {"Frame2", "Command4"});
  std::vector<std::string> reports;
  tip.OnReport([&](const std::string& name) {
    reports.push_back(name);
    label->setText(QString::fromStdString(HelpText(SetupHelpTable(), name)));
  });
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  QTest::mouseMove(&window, QPoint(30, 30));
  EXPECT_EQ(label->text(), "Clear Search History");
  QTest::mouseMove(&window, QPoint(150, 50));
  EXPECT_EQ(label->text(), "");
  EXPECT_EQ(reports, (std::vector<std::string>{"Frame2", "setup"}));
}

TEST(HelpTables, RowsAreLookedUpExactlyPerWindow) {
  EXPECT_EQ(HelpText(MainHelpTable(), "search_button"), "Search Now!");
  EXPECT_EQ(HelpText(MainHelpTable(), "Search_button"), "");
  EXPECT_EQ(HelpText(SetupHelpTable(), "Command4"), "Return to the Main Menu");
  EXPECT_EQ(HelpText(EditHelpTable(), "Command4"), "Set Path to the Engine's Logo");
  EXPECT_EQ(HelpText(SetupHelpTable(), "Check2"), "For Future Use");
  EXPECT_EQ(HelpText(MainHelpTable(), "Command4"), "");
}

}  // namespace
}  // namespace fendrel::testing
