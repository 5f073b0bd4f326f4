// The Qt toolkit's side of the control interfaces, on a window of its own:
// what code changes reports nothing, the lists keep their order, the window
// measures itself in outer pixels, and the close command and disposal.

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <memory>

#include "UiTestSupport.h"
#include "ui/edit/EditLayout.h"
#include "ui/setup/SetupLayout.h"

namespace fendrel::testing {
namespace {

using Strings = std::vector<std::string>;

// The probe window's controls.
namespace probe_controls {
// Declared but not defined: it only makes the names of this window a type of their own, so that a
// name from another window's set does not fit Get or Widget below.
struct Tag;
template <typename T = ui::Control>
using Name = ui::ControlName<Tag, T>;

constexpr Name<ui::DropList> kDrop{"drop"};
constexpr Name<ui::ChoiceBox> kChoice{"choice"};
constexpr Name<ui::ColumnList> kRows{"rows"};
constexpr Name<ui::CheckBox> kTick{"tick"};
constexpr Name<> kOptions{"options"};
constexpr Name<ui::OptionButton> kFirst{"first"};
constexpr Name<ui::OptionButton> kSecond{"second"};
constexpr Name<ui::Tabs> kTabs{"tabs"};
constexpr Name<ui::Label> kCaption{"caption"};
constexpr Name<ui::TextBox> kBox{"box"};
}  // namespace probe_controls
using namespace probe_controls;

// The place counts from the container's corner, or from the client area's when the container is
// empty. Page -1 means that the control is on no tab page; pages count from 0.
ui::ControlLayout Control(const std::string& name, ui::Kind kind, ui::TwipsRect rect,
                          const std::string& container = "", int page = -1) {
  ui::ControlLayout control;
  control.name = name;
  control.kind = kind;
  control.rect = rect;
  control.container = container;
  control.page = page;
  return control;
}

// One control of most kinds, a pair of option buttons in a frame and a
// caption beside a text box on the second page of a tab control.
ui::WindowLayout ProbeLayout() {
  ui::WindowLayout layout;
  layout.name = "probe";
  layout.caption = "Probe";
  layout.client = {1500, 1500, 6000, 4500};
  layout.font = {"MS Sans Serif", 8.25, false};
  layout.controls = {
      Control(kDrop, ui::Kind::DropList, {0, 0, 1500, 315}),
      Control(kChoice, ui::Kind::ChoiceBox, {1500, 0, 1500, 315}),
      Control(kRows, ui::Kind::ColumnList, {0, 450, 3000, 1500}),
      Control(kTick, ui::Kind::CheckBox, {3150, 0, 1500, 255}),
      Control(kOptions, ui::Kind::Frame, {3150, 300, 2700, 900}),
      Control(kFirst, ui::Kind::OptionButton, {150, 225, 1500, 255}, kOptions),
      Control(kSecond, ui::Kind::OptionButton, {150, 525, 1500, 255}, kOptions),
      Control(kTabs, ui::Kind::Tabs, {0, 2100, 5850, 2250}),
      Control(kCaption, ui::Kind::Label, {150, 600, 450, 225}, kTabs, 1),
      Control(kBox, ui::Kind::TextBox, {900, 600, 1500, 285}, kTabs, 1),
  };
  // The extras are set by index into the list above, so a control added or moved there needs these
  // numbers changed: 2 is the row list, 7 the tab control, 8 the caption.
  ui::ControlLayout& rows = layout.controls[2];
  rows.items = {"id.", "Name"};
  rows.ratios = {1, 3};
  layout.controls[3].caption = "Tick";
  layout.controls[5].caption = "First";
  layout.controls[5].checked = true;
  layout.controls[6].caption = "Second";
  layout.controls[7].items = {"One", "Two"};
  // The caption is designed 450 twips wide, 30 pixels, and the text box starts at pixel 60, which
  // leaves a little room to widen it.
  layout.controls[8].caption = "A caption far too long for its place";
  return layout;
}

class QtToolkitTest : public ::testing::Test {
 protected:
  QtToolkitTest() : built_(toolkit.Build(layout_)), window_(WidgetOf(built_->Frame())) {}
  // Widgets whose deletion was only posted are deleted here, while the toolkit still exists. After
  // a case that gave built_ away, reset has nothing to do.
  ~QtToolkitTest() override {
    built_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  template <typename T>
  T& Get(probe_controls::Name<T> name) {
    return built_->Get(name);
  }
  template <typename T = QWidget, typename I>
  T* Widget(probe_controls::Name<I> name) {
    return Child<T>(&window_, name);
  }
  void ShowActive() {
    built_->Frame().Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  }
  // A click on the box of a check or option button.
  static void ClickBox(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  }
  // The user opens the list and picks the line with the keyboard.
  static void Pick(QComboBox* combo, int index) {
    combo->showPopup();
    // Return in the open list is what makes it the user's choice. Setting the index on the combo
    // box itself would count as a change from code.
    combo->view()->setCurrentIndex(combo->model()->index(index, 0));
    QTest::keyClick(combo->view(), Qt::Key_Return);
  }

  // The order of these members matters: built_ is made from toolkit and layout_, and window_
  // refers to a widget of built_. Once that widget is deleted, window_ must not be used.
  TestToolkit toolkit;
  const ui::WindowLayout layout_ = ProbeLayout();
  std::unique_ptr<ui::BuiltWindow> built_;
  QWidget& window_;
};

TEST_F(QtToolkitTest, ChangesFromCodeReportNothingOnlyTheUsersDo) {
  ShowActive();
  int reports = 0;
  const auto count = [&] { ++reports; };
  Get(kDrop).OnUserChoice(count);
  Get(kChoice).OnChoice(count);
  Get(kTick).OnClick(count);
  Get(kSecond).OnClick(count);
  Get(kRows).OnRowSelected([&](int) { ++reports; });

  for (const char* line : {"b", "a"}) Get(kDrop).Add(line);
  Get(kDrop).SetCurrent(1);
  for (const char* line : {"1", "2"}) Get(kChoice).Add(line);
  Get(kChoice).SetText("2");
  Get(kTick).SetChecked(true);
  Get(kSecond).SetChecked(true);
  Get(kRows).AddRow("1\tone");
  Get(kRows).AddRow("2\ttwo");
  Get(kRows).SelectRow(1);
  EXPECT_EQ(reports, 0);

  Pick(Widget<QComboBox>(kDrop), 0);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(Get(kDrop).Current(), 0);
  ClickBox(Widget<QCheckBox>(kTick));
  EXPECT_EQ(reports, 2);
  EXPECT_FALSE(Get(kTick).Checked()) << "the handler sees the new state";
  QTreeWidget* rows = Widget<QTreeWidget>(kRows);
  QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                    rows->visualItemRect(rows->topLevelItem(0)).center());
  EXPECT_EQ(reports, 3);
  EXPECT_EQ(Get(kRows).SelectedRow(), 0);
}

TEST_F(QtToolkitTest, ListsKeepTheirOrderAndSelectNothingWhenFilled) {
  ui::DropList& drop = Get(kDrop);
  for (const char* line : {"beta", "alpha", "Gamma", "Alpha", "delta"}) drop.Add(line);
  Strings lines;
  for (int i = 0; i < drop.Count(); ++i) lines.push_back(drop.Line(i));
  EXPECT_EQ(lines, (Strings{"Alpha", "alpha", "beta", "delta", "Gamma"}));
  EXPECT_EQ(drop.Current(), -1);
  drop.SetCurrent(2);
  drop.Add("aardvark");
  EXPECT_EQ(drop.Line(drop.Current()), "beta") << "the selected line stays selected";

  ui::ColumnList& rows = Get(kRows);
  rows.SetSorted(true);
  // Rows are ordered by column 1 and then by column 0, there by number. News comes before news by
  // case alone, so 10 precedes 1; the two web rows tie and go by 2 and 3.
  rows.SetKeyOrder("1,0");
  rows.SetRowColour({0, 255, 255});
  for (const char* row : {"3\tweb", "10\tNews", "2\tweb", "1\tnews"}) rows.AddRow(row);
  Strings order;
  for (int r = 0; r < rows.RowCount(); ++r) order.push_back(rows.Text(r, 0));
  EXPECT_EQ(order, (Strings{"10", "1", "2", "3"}));
  EXPECT_EQ(rows.RowColour(3), (ui::Rgb{0, 255, 255}));
  rows.Clear();
  EXPECT_EQ(rows.RowCount(), 0);
  EXPECT_TRUE(rows.Sorted()) << "the sort state outlives Clear";
  EXPECT_EQ(rows.KeyOrder(), "1,0");

  // The choice box's list comes and goes under the text shown.
  ui::ChoiceBox& choice = Get(kChoice);
  // 7 is not among the lines, and a text shown must neither be changed by adding lines nor go when
  // they are cleared.
  choice.SetText("7");
  choice.Add("1");
  choice.Add("2");
  EXPECT_EQ(choice.Text(), "7");
  choice.SetText("2");
  choice.Clear();
  EXPECT_EQ(choice.Count(), 0);
  EXPECT_EQ(choice.Text(), "2");
}

TEST_F(QtToolkitTest, OptionButtonsExcludeEachOtherAndCanAllBeUnselected) {
  ShowActive();
  ui::OptionButton& first = Get(kFirst);
  ui::OptionButton& second = Get(kSecond);
  EXPECT_TRUE(first.Checked());
  // Qt refuses to uncheck the checked button of an exclusive group, so the toolkit has to get
  // round that to leave both unselected.
  first.SetChecked(false);
  EXPECT_FALSE(first.Checked());
  EXPECT_FALSE(second.Checked());
  ClickBox(Widget<QRadioButton>(kSecond));
  EXPECT_TRUE(second.Checked());
  ClickBox(Widget<QRadioButton>(kFirst));
  EXPECT_TRUE(first.Checked());
  EXPECT_FALSE(second.Checked());
}

TEST_F(QtToolkitTest, PlacesAndSizesAreOuterPixelsAroundTheClient) {
  EXPECT_EQ(window_.size(), QSize(400, 300)) << "the designed client";
  ui::Window& frame = built_->Frame();
  // The frame takes 6 columns and 25 rows: 213 - 6 = 207 and 121 - 25 = 96. Were these taken as
  // client pixels, the window would come out too large.
  frame.SetOuterSize(213, 121);
  EXPECT_EQ(window_.size(), QSize(207, 96));
  EXPECT_EQ(window_.minimumSize(), window_.maximumSize());
  frame.MoveTo({40, 30});
  ShowActive();
  EXPECT_EQ(frame.Position(), (ui::PixelPoint{40, 30}));
  EXPECT_EQ(frame.OuterRect(), (ui::PixelRect{40, 30, 213, 121}));

  // On top and back, on the window as it stands.
  QWindow* native = window_.windowHandle();
  frame.SetOnTop(true);
  EXPECT_TRUE(frame.OnTop());
  EXPECT_TRUE(native->flags().testFlag(Qt::WindowStaysOnTopHint));
  frame.SetOnTop(false);
  EXPECT_FALSE(frame.OnTop());
  // The same native window shows that nothing was rebuilt. Changing the flags through
  // setWindowFlags would hide the widget and could create a new one.
  EXPECT_EQ(window_.windowHandle(), native);
  EXPECT_TRUE(window_.isVisible());
}

TEST_F(QtToolkitTest, TabPagesCountFromTheTabControlsCornerAndCaptionsStayWhole) {
  ShowActive();
  auto* tabs = Widget<QTabWidget>(kTabs);
  tabs->setCurrentIndex(1);
  QLabel* caption = Widget<QLabel>(kCaption);
  QLineEdit* box = Widget<QLineEdit>(kBox);
  ASSERT_TRUE(QTest::qWaitFor([&] { return box->isVisible(); }));
  // Places on a page count from the corner of the whole tab control, not of the page below the
  // tabs: 900 and 600 twips are 60 and 40 pixels.
  EXPECT_EQ(box->mapTo(tabs, QPoint()), QPoint(60, 40));
  EXPECT_EQ(caption->mapTo(tabs, QPoint()), QPoint(10, 40));
  // Wider than designed up to the text box, in a smaller font if need be.
  EXPECT_GT(caption->width(), 30);
  EXPECT_LE(caption->width(), 60 - 10 - 2);
  EXPECT_LT(caption->font().pointSizeF(), 8.25);
}

TEST_F(QtToolkitTest, CloseCommandClosesOnlyWhatTheHandlerLetsGo) {
  ShowActive();
  ui::Window& frame = built_->Frame();
  int commands = 0;
  frame.OnCloseCommand([&] { ++commands; });
  // A handler that keeps the window makes close() return false, so the command alone closes
  // nothing.
  EXPECT_FALSE(window_.close());
  EXPECT_EQ(commands, 1);
  EXPECT_TRUE(window_.isVisible());

  frame.OnCloseCommand([&] {
    ++commands;
    // The handler gives the window away while its own close event is still running. Deleting it on
    // the spot would pull the widget from under Qt, so the deletion waits for the event loop.
    toolkit.Dispose(std::move(built_));
  });
  EXPECT_TRUE(window_.close());
  EXPECT_EQ(commands, 2);
  EXPECT_FALSE(window_.isVisible());
  // QPointer turns null when the widget is destroyed, which tells the two moments apart without
  // touching window_ afterwards.
  QPointer<QWidget> gone(&window_);
  ASSERT_FALSE(gone.isNull()) << "deleted only once back in the loop";
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(gone.isNull());
}

// Tab goes from the tab control through the controls of its page in front,
// then on to Done, as the window is described; Shift+Tab goes back.
TEST_F(QtToolkitTest, TabGoesThroughThePageInFrontBeforeDone) {
  std::unique_ptr<ui::BuiltWindow> setup = toolkit.Build(SetupWindowLayout());
  QWidget& window = WidgetOf(setup->Frame());
  auto& tabs = setup->Get(setup_controls::kTabs);
  tabs.SetCurrent(0);
  setup->Frame().Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  tabs.Focus();
  // The designed control the focus is in.
  const auto focused = [&] {
    // The focus may be in an inner widget, such as the tab bar, so the search climbs to the first
    // parent whose name is in the layout.
    for (QWidget* at = QApplication::focusWidget(); at != nullptr; at = at->parentWidget()) {
      if (setup->Layout().Find(Utf8(at->objectName())) != nullptr) return Utf8(at->objectName());
    }
    return std::string("?");
  };
  const auto walk = [&](Qt::Key key) {
    std::vector<std::string> visited;
    // Seven steps make one full round: six controls and then the tab control again, where the walk
    // back starts.
    for (int i = 0; i < 7; ++i) {
      QTest::keyClick(QApplication::focusWidget(), key);
      visited.push_back(focused());
    }
    return visited;
  };
  EXPECT_EQ(walk(Qt::Key_Tab),
            (Strings{setup_controls::kEngineList, setup_controls::kEdit, setup_controls::kAdd,
                     setup_controls::kDelete, setup_controls::kStartupBox, setup_controls::kDone,
                     setup_controls::kTabs}));
  EXPECT_EQ(walk(Qt::Key_Backtab),
            (Strings{setup_controls::kDone, setup_controls::kStartupBox, setup_controls::kDelete,
                     setup_controls::kAdd, setup_controls::kEdit, setup_controls::kEngineList,
                     setup_controls::kTabs}));
  setup.reset();
}

// A text longer than its box shows its end, the file name of a long path.
TEST_F(QtToolkitTest, ALongTextShowsItsEnd) {
  std::unique_ptr<ui::BuiltWindow> edit = toolkit.Build(EditWindowLayout());
  const std::string path =
      "/home/somebody/a folder with a long name/another one/logo/duckduckgo.bmp";
  edit->Get(edit_controls::kLogoPath).SetText(path);
  QWidget& window = WidgetOf(edit->Frame());
  edit->Frame().Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  auto* box = Child<QLineEdit>(&window, edit_controls::kLogoPath);
  // Needed for the case to mean anything: a path that fits would not be scrolled at all.
  ASSERT_GT(box->fontMetrics().horizontalAdvance(box->text()), box->width());
  EXPECT_EQ(box->cursorPosition(), static_cast<int>(box->text().size()));
  const QRect cursor = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  // The cursor is at the end of the text, so its place in the right half of the box shows that the
  // end has been scrolled into view.
  EXPECT_GT(cursor.left(), box->width() / 2);
  EXPECT_LT(cursor.left(), box->width());
  edit.reset();
}

TEST_F(QtToolkitTest, TheActiveWindowIsReportedDialogsAreNot) {
  std::vector<ui::Window*> reports;
  toolkit.OnActiveWindowChanged([&](ui::Window* window) { reports.push_back(window); });
  ShowActive();
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back(), &built_->Frame());

  reports.clear();
  QDialog box(&window_);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
  box.hide();
  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  // No report at all passes too; a null or another window does not.
  for (ui::Window* window : reports) EXPECT_EQ(window, &built_->Frame());
}

}  // namespace
}  // namespace fendrel::testing
