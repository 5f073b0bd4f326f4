/*
 * Drives the set-up window's list of entries as a user would and compares the cells shown, the
 * record and what the main window shows afterwards. The catalogue cases build a Program, open the
 * set-up window and bring up the engines page before they touch the list. Answers to message boxes
 * are queued before the click that asks for them. The cell order cases work on the comparison
 * underneath, since the list sorts only as well as that does.
 */
#include <QCollator>
#include <QHeaderView>
#include <QLocale>
#include <algorithm>

#include "SetupTestSupport.h"
#include "ui/controls/ColumnOrder.h"
#include "ui/qt/TextOrder.h"

namespace fendrel::testing {
namespace {

using Texts = std::vector<std::string>;

TEST(CatalogueTab, ListsEveryEntryWithItsNumberAndTheStartupBoxItsNumbers) {
  Program program(ContentWith(NumberedEntries(5), "2"));
  program.OpenSetup();
  program.ShowEngines();
  QTreeWidget& list = program.ListView();
  ASSERT_EQ(list.columnCount(), 3);
  EXPECT_EQ(list.headerItem()->text(0), "id.");
  EXPECT_EQ(list.headerItem()->text(1), "Category");
  EXPECT_EQ(list.headerItem()->text(2), "Engine Name");
  EXPECT_LT(list.columnWidth(0), list.columnWidth(1));
  EXPECT_LT(list.columnWidth(1), list.columnWidth(2));

  EXPECT_EQ(program.Column(0), (Texts{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(program.Column(1), (Texts{"Cat 1", "Cat 2", "Cat 3", "Cat 4", "Cat 5"}));
  EXPECT_EQ(program.Column(2), (Texts{"Engine 1", "Engine 2", "Engine 3", "Engine 4", "Engine 5"}));
  for (int r = 0; r < list.topLevelItemCount(); ++r) {
    for (int c = 0; c < 3; ++c) {
      EXPECT_EQ(list.topLevelItem(r)->foreground(c).color(), QColor(0, 255, 255));
    }
  }
  EXPECT_EQ(program.StartupItems(), (Texts{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(program.StartupBox()->currentText(), "2");
  EXPECT_EQ(program.SelectedId(), "2");  // the entry the main window showed
}

TEST(CatalogueTab, DeletingEntryThreeOfFiveRenumbersAndSelectsTheLast) {
  Program program(ContentWith(NumberedEntries(5), "2"));
  program.OpenSetup();
  program.ShowEngines();
  // Rows count from 0 and entries from 1, so row 2 is entry 3. The answer must be queued before
  // Delete is clicked, because the box is asked inside that click.
  program.ClickRow(2);
  ASSERT_EQ(program.record.Catalogue.CurrentEngine, 3);

  program.Prompt().Queue(UserPrompt::Answer::Yes);
  program.ClickDelete();
  ASSERT_EQ(program.Prompt().asked.size(), 1u);
  const ScriptedPrompt::Asked& asked = program.Prompt().asked[0];
  EXPECT_EQ(asked.text, "Delete this entry ?");
  EXPECT_EQ(asked.title, "Fendrel");
  EXPECT_EQ(asked.buttons, UserPrompt::Buttons::YesNo);
  EXPECT_EQ(asked.icon, UserPrompt::Icon::Critical);

  EXPECT_EQ(program.record.Catalogue.EngineCount, 4);
  // Engines 4 and 5 move down to numbers 3 and 4. The selection goes to the last entry, 4, not to
  // the one that took the deleted place.
  EXPECT_EQ(program.record.Catalogue.CurrentEngine, 4);
  EXPECT_EQ(program.Column(0), (Texts{"1", "2", "3", "4"}));
  EXPECT_EQ(program.Column(2), (Texts{"Engine 1", "Engine 2", "Engine 4", "Engine 5"}));
  EXPECT_EQ(program.SelectedId(), "4");
  EXPECT_EQ(program.StartupItems(), (Texts{"1", "2", "3", "4"}));
  // Start-up entry 2 lies before the deleted one, so its number still names the same entry.
  EXPECT_EQ(program.StartupBox()->currentText(), "2");
  EXPECT_EQ(program.record.Catalogue.StartupEngine, "2");

  // The main window shows the new last entry once the window closes.
  program.Done();
  EXPECT_EQ(Child<QComboBox>(&program.MainWidget(), main_controls::kEngines)->currentText(),
            "Engine 5");
}

TEST(CatalogueTab, AnsweringNoChangesNothing) {
  Program program(ContentWith(NumberedEntries(5)));
  program.OpenSetup();
  program.ShowEngines();
  program.ClickRow(2);
  const EngineCatalogue before = program.record.Catalogue;
  program.Prompt().Queue(UserPrompt::Answer::No);
  program.ClickDelete();
  EXPECT_EQ(program.Prompt().asked.size(), 1u);
  EXPECT_EQ(program.record.Catalogue.EngineCount, 5);
  EXPECT_EQ(program.record.Catalogue.CurrentEngine, 3);
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(program.record.Catalogue.Entry(n), before.Entry(n));
  EXPECT_EQ(program.Column(0), (Texts{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(program.SelectedId(), "3");
}

TEST(CatalogueTab, EditAndDeleteWithNoEntryToActOnOnlySaySo) {
  // An empty catalogue, and a start-up number that names no entry.
  for (const auto& [entries, startup] :
       std::vector<std::pair<int, std::string>>{{0, "1"}, {3, "9"}}) {
    // In both pairs the start-up number is past the last entry, so no row is selected when the
    // page opens.
    Program program(ContentWith(NumberedEntries(entries), startup));
    program.OpenSetup();
    program.ShowEngines();
    EXPECT_EQ(program.List().SelectedRow(), -1);
    program.Prompt().Queue(UserPrompt::Answer::Ok);
    program.Prompt().Queue(UserPrompt::Answer::Ok);
    program.ClickDelete();
    Program::Click(program.SetupButton(setup_controls::kEdit));
    ASSERT_EQ(program.Prompt().asked.size(), 2u);
    for (const ScriptedPrompt::Asked& asked : program.Prompt().asked) {
      EXPECT_EQ(asked.text, "Please select an entry first.");
      EXPECT_EQ(asked.buttons, UserPrompt::Buttons::Ok);
    }
    EXPECT_EQ(program.record.Catalogue.EngineCount, entries);
    EXPECT_EQ(program.record.EditorMode, EditorMode::None);
    // The edit window may not exist yet, so HasEdit has to be asked before EditWidget. The set-up
    // window would be disabled if the editor had opened.
    EXPECT_FALSE(program.Windows().HasEdit() && program.EditWidget().isVisible());
    EXPECT_TRUE(program.SetupWidget().isEnabled());
  }
}

// Entries with equal categories and equal names, so that each key order
// shows its second and third keys.
std::vector<EngineEntry> SortingEntries() {
  // The first argument is the name, the second the category, and the place gives the number: Zed
  // in Web is 1, Gamma in Books 11. Entries 3 and 5 are alike in both, so only the number can
  // order them.
  return {Entry("Zed", "Web"),     Entry("alpha", "News"), Entry("Alpha", "Web"),
          Entry("Mid", "news"),    Entry("Alpha", "Web"),  Entry("Beta", "Images"),
          Entry("Alpha", "Books"), Entry("Mid", "Web"),    Entry("Beta", "Web"),
          Entry("Gamma", "Web"),   Entry("Gamma", "Books")};
}

TEST(CatalogueTab, HeadersSortByTheirKeyOrders) {
  Program program(ContentWith(SortingEntries(), "6"));
  program.OpenSetup();
  program.ShowEngines();

  program.ClickHeader(1);  // category, name, number
  // Books holds 7 (Alpha) and 11 (Gamma), Images 6, then News 2 before news 4. In Web the names
  // give 3, 5, 9, 10, 8, 1.
  EXPECT_EQ(program.Column(0), (Texts{"7", "11", "6", "2", "4", "3", "5", "9", "10", "8", "1"}));
  EXPECT_EQ(program.SelectedId(), "6");
  program.ClickHeader(1);  // again: the same order, never descending
  EXPECT_EQ(program.Column(0), (Texts{"7", "11", "6", "2", "4", "3", "5", "9", "10", "8", "1"}));

  program.ClickHeader(2);  // name, category, number
  // Case counts within the name before the category is looked at: alpha in News, 2, comes after
  // Alpha in Web, 3 and 5, although News precedes Web.
  EXPECT_EQ(program.Column(0), (Texts{"7", "3", "5", "2", "6", "9", "11", "10", "4", "8", "1"}));
  EXPECT_EQ(program.SelectedId(), "6");

  program.ClickHeader(0);  // entry order
  EXPECT_EQ(program.Column(0), (Texts{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}));
  EXPECT_EQ(program.SelectedId(), "6");
  EXPECT_EQ(program.record.Catalogue.CurrentEngine, 6) << "sorting selects nothing new";
}

// The cells' order with the toolkit's own order of texts.
int CompareCells(const std::string& a, const std::string& b) {
  return ui::CompareCells(a, b, qt::CollatedOrder);
}

TEST(CellOrder, NumbersByValueTextsWithoutRegardToCaseThenByCase) {
  // Compared as texts, 10 would come before 9 and 100 before 11.
  EXPECT_LT(CompareCells("9", "10"), 0);
  EXPECT_GT(CompareCells("100", "11"), 0);
  EXPECT_EQ(CompareCells("7", "7"), 0);
  EXPECT_LT(CompareCells("alpha", "Beta"), 0);
  EXPECT_LT(CompareCells("Alpha", "alpha"), 0);
  EXPECT_GT(CompareCells("web", "Web"), 0);
  EXPECT_LT(CompareCells("", "a"), 0);
  EXPECT_LT(CompareCells("Alpha", "Alpha "), 0);
  // By the alphabet of the user's language, not by code point.
  EXPECT_LT(CompareCells("Ärzte", "Zoo"), 0);
  EXPECT_LT(CompareCells("Ärzte", "ärzte"), 0);
  EXPECT_LT(CompareCells("Öl", "Pumpe"), 0);
}

// Plain texts skip the collator in the languages listed as keeping their
// order: sorted that way, each text must come before the next by that
// language's own collator too, or the lists would sort differently.
TEST(CellOrder, PlainTextsSortAsTheCollatorOfEachLanguageThatKeepsTheirOrder) {
  const std::string characters =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ";
  Texts texts = {"Engine 10", "Engine 9", "engine1", "Category 10", "category 1 "};
  for (char first : characters) {
    // Single characters and all pairs of the 63 make 63 + 3969 texts besides the five above. No
    // text occurs twice, which the strict comparison of neighbours below relies on.
    texts.push_back(std::string(1, first));
    for (char second : characters) texts.push_back(std::string{first, second});
  }
  for (const std::string& text : texts) ASSERT_TRUE(qt::IsPlainText(text)) << text;
  std::sort(texts.begin(), texts.end(),
            [](const std::string& a, const std::string& b) { return qt::PlainOrder(a, b) < 0; });
  for (const QLocale::Language language :
       {QLocale::English, QLocale::German, QLocale::French, QLocale::Italian, QLocale::Spanish,
        QLocale::Portuguese, QLocale::Dutch}) {
    const QLocale locale(language);
    EXPECT_TRUE(qt::KeepsPlainOrder(locale)) << locale.name().toStdString();
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Comparing neighbours is enough, since an order holds across the whole row if it holds from
    // each text to the next. i + 1 on the left keeps the unsigned count from wrapping on an empty
    // list.
    for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
      const QString a = QString::fromStdString(texts[i]);
      const QString b = QString::fromStdString(texts[i + 1]);
      const int order = collator.compare(a, b);
      // The collator ignores case, so A and a come out as 0; the plain comparison by code then
      // puts A, 65, before a, 97.
      EXPECT_TRUE(order < 0 || (order == 0 && QString::compare(a, b, Qt::CaseSensitive) < 0))
          << locale.name().toStdString() << ": \"" << texts[i] << "\" before \"" << texts[i + 1]
          << "\"";
    }
  }
  // Languages that move ASCII letters take the collator for every text.
  const struct {
    QLocale::Language language;
    const char* first;  // by the language's own order
    const char* second;
  } moved[] = {{QLocale::Estonian, "z", "t"},
               {QLocale::Lithuanian, "y", "j"},
               {QLocale::Danish, "z", "aa"},
               {QLocale::Czech, "h", "ch"}};
  for (const auto& row : moved) {
    const QLocale locale(row.language);
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // First the collator itself has to show that the language moves these letters: in Danish aa
    // sorts after z. Only then does the refusal of the plain order mean something.
    EXPECT_LT(collator.compare(QString::fromUtf8(row.first), QString::fromUtf8(row.second)), 0)
        << locale.name().toStdString();
    EXPECT_FALSE(qt::KeepsPlainOrder(locale)) << locale.name().toStdString();
  }
}

TEST(CellOrder, IsAStrictWeakOrderingWhateverTheCellsHold) {
  const Texts cells = {"9",   "10", "1a", "1",  "-3", "01", "a",  "A",   "Ärzte",
                       "Zoo", "",   " 7", "7 ", "b2", "B1", "äb", "10a", "x"};
  // Whole numbers by value before every text, so no cycle such as
  // "9" < "10" < "1a" < "9".
  EXPECT_LT(CompareCells("9", "10"), 0);
  EXPECT_LT(CompareCells("10", "1a"), 0);
  EXPECT_LT(CompareCells("9", "1a"), 0);
  for (const std::string& a : cells) {
    EXPECT_EQ(CompareCells(a, a), 0) << a;
    for (const std::string& b : cells) {
      // Swapping two cells must swap the result; the inner loop then asks for transitivity over
      // all triples of the 18 cells. Sorting by a comparison without these properties gives no
      // defined order.
      EXPECT_EQ(CompareCells(a, b) < 0, CompareCells(b, a) > 0) << a << " " << b;
      for (const std::string& c : cells) {
        if (CompareCells(a, b) < 0 && CompareCells(b, c) < 0) {
          EXPECT_LT(CompareCells(a, c), 0) << a << " " << b << " " << c;
        }
      }
    }
  }
  // The list's order then does not depend on the order of adding.
  Program program(ContentWith({}, "1"));
  ui::ColumnList& list = program.List();
  list.SetSorted(true);
  list.SetKeyOrder("0");
  Texts first;
  for (bool reversed : {false, true}) {
    list.Clear();
    for (std::size_t i = 0; i < cells.size(); ++i) {
      // The second pass adds the cells from the last to the first: with 18 cells, i = 0 takes
      // number 17.
      list.AddRow(cells[reversed ? cells.size() - 1 - i : i]);
    }
    Texts order;
    for (int r = 0; r < list.RowCount(); ++r) order.push_back(list.Text(r, 0));
    if (!reversed) first = order;
    // Two different cells that tied, such as 1 and 01, could keep their order of adding and fail
    // here. The first pass compares the list with itself.
    EXPECT_EQ(order, first);
  }
}

TEST(CatalogueTab, AnActionNumberThatNamesNoEntryOpensTheKeywordsAlone) {
  Program program(ContentWith({Entry("Only", "One", "http://only.test/", "http://only.test/adv",
                                     "http://only.test/?q=", "&x")}));
  QComboBox* keywords = Child<QComboBox>(&program.MainWidget(), main_controls::kKeywords);
  keywords->lineEdit()->setText("foo bar");
  Program::Click(Child<QPushButton>(&program.MainWidget(), main_controls::kSearch));
  // The search has recorded entry 1 as the one acted on; after the deletion that number names
  // nothing.
  ASSERT_EQ(program.record.ActionEngine, 1);

  // Its entry is deleted: the lists empty, Enter finds nothing and keeps the number.
  program.OpenSetup();
  program.ShowEngines();
  program.ClickRow(0);
  program.Prompt().Queue(UserPrompt::Answer::Yes);
  program.ClickDelete();
  program.Done();
  keywords->setFocus();
  QTest::keyClick(keywords, Qt::Key_Return);
  const std::vector<std::string> addresses = program.Opened();
  // The first address is from the Search button, the second from Enter. The words stand alone
  // there, without the deleted entry's prefix.
  ASSERT_EQ(addresses.size(), 2u);
  EXPECT_EQ(addresses[1], "foo+bar");
}

TEST(CatalogueTab, SortOrderSurvivesRebuildsAndHiding) {
  Program program(ContentWith(SortingEntries(), "1"));
  program.OpenSetup();
  program.ShowEngines();
  program.ClickHeader(2);
  const Texts by_name = program.Column(2);
  ASSERT_TRUE(std::is_sorted(by_name.begin(), by_name.end(),
                             [](auto& a, auto& b) { return CompareCells(a, b) < 0; }));

  // A deletion rebuilds the list in the same order.
  program.ClickRow(0);
  program.Prompt().Queue(UserPrompt::Answer::Yes);
  program.ClickDelete();
  EXPECT_EQ(program.Column(0), (Texts{"3", "5", "2", "6", "8", "10", "9", "4", "7", "1"}));
  // The last entry is selected: Gamma in Books, number 11 before the deletion. It stands in the
  // sixth row, not the last.
  EXPECT_EQ(program.SelectedId(), "10");

  // So does hiding and opening again.
  program.Done();
  program.OpenSetup();
  EXPECT_EQ(program.Tabs()->currentIndex(), 0);
  EXPECT_EQ(program.Column(0), (Texts{"3", "5", "2", "6", "8", "10", "9", "4", "7", "1"}));
  EXPECT_EQ(program.SelectedId(), "10");
}

TEST(CatalogueTab, SelectedRowIsWhatTheMainWindowShowsAfterDone) {
  Program program(ContentWith(NumberedEntries(6), "1"));
  ASSERT_EQ(Child<QComboBox>(&program.MainWidget(), main_controls::kEngines)->currentText(),
            "Engine 1");
  program.OpenSetup();
  program.ShowEngines();
  // Cat 1 to Cat 6 sort as they are numbered, so row 4 is still entry 5.
  program.ClickHeader(1);
  program.ClickRow(4);
  EXPECT_EQ(program.record.Catalogue.CurrentEngine, 5);
  program.Done();
  EXPECT_EQ(Child<QComboBox>(&program.MainWidget(), main_controls::kCategories)->currentText(),
            "Cat 5");
  EXPECT_EQ(Child<QComboBox>(&program.MainWidget(), main_controls::kEngines)->currentText(),
            "Engine 5");

  // The keyboard selects a row as a click does.
  program.OpenSetup();
  EXPECT_EQ(program.SelectedId(), "5");
  program.ListView().setFocus();
  // One row up from entry 5 is 4, as the list is still in the order of the categories.
  QTest::keyClick(program.ListView().viewport(), Qt::Key_Up);
  EXPECT_EQ(program.record.Catalogue.CurrentEngine, 4);
}

TEST(CatalogueTab, ClickThatLeavesNoRowSelectedKeepsTheCurrentEntry) {
  Program program(ContentWith(NumberedEntries(3), "2"));
  program.OpenSetup();
  program.ShowEngines();
  QTreeWidget& list = program.ListView();
  // Below the last row, and a control-click that unselects the row.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(10, list.viewport()->height() - 3));
  // Three short rows leave the bottom of the list empty, so the click meets no row.
  EXPECT_EQ(program.record.Catalogue.CurrentEngine, 2);
  const QRect row = list.visualItemRect(list.topLevelItem(1));
  // Row 1 is the selected entry 2, and the control key makes the click take the selection away.
  // The record must keep 2 all the same, or Done would have no entry to show.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, row.center());
  EXPECT_EQ(program.record.Catalogue.CurrentEngine, 2);
  program.Done();
  EXPECT_EQ(Child<QComboBox>(&program.MainWidget(), main_controls::kEngines)->currentText(),
            "Engine 2");
}

// On black the toolkit's own focus frame cannot be seen.
TEST(CatalogueTab, TheFocusedListIsOutlinedInItsTextColour) {
  Program program(ContentWith(NumberedEntries(3), "1"));
  program.OpenSetup();
  program.ShowEngines();
  QTreeWidget& list = program.ListView();
  // The middle of the list's left edge, one pixel in, in its container.
  QWidget* panel = list.parentWidget();
  const QPoint edge(list.geometry().left() + 1, list.geometry().center().y());
  const QColor cyan(0, 255, 255);
  list.setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  ASSERT_TRUE(list.hasFocus());
  EXPECT_EQ(panel->grab().toImage().pixelColor(edge), cyan);
  // Moving the focus away shows that the cyan comes from the focus and is not there all the time.
  program.SetupButton(setup_controls::kAdd)->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_NE(panel->grab().toImage().pixelColor(edge), cyan);
}

TEST(CatalogueTab, DoubleClickOpensTheEditorOnTheRow) {
  Program program(ContentWith(NumberedEntries(4), "1"));
  program.OpenSetup();
  program.ShowEngines();
  QTreeWidget& list = program.ListView();
  const QRect row = list.visualItemRect(list.topLevelItem(2));
  // A user's double click begins with a single one, which selects row 2, entry 3, before the
  // editor opens on it.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row.center());
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, row.center());
  ASSERT_TRUE(program.Windows().HasEdit());
  EXPECT_TRUE(program.EditWidget().isVisible());
  EXPECT_EQ(program.record.EditorMode, EditorMode::Edit);
  EXPECT_EQ(program.EditWidget().windowTitle(), "Edit an entry");
  EXPECT_EQ(program.Box(edit_controls::kName)->text(), "Engine 3");
  // The set-up window takes no input while the editor is open.
  EXPECT_FALSE(program.SetupWidget().isEnabled());
}

}  // namespace
}  // namespace fendrel::testing
