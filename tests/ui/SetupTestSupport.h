#pragma once

// A whole program for the setup-window and editor tests: a program folder with
// its fendrel.ini, the record, scripted seams and the three windows, started
// the way the program starts.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "support/ScriptedProgram.h"
#include "ui/common/WindowSet.h"
#include "ui/edit/EditWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/setup/SetupWindow.h"

namespace fendrel::testing {

// Waits until `window` is the program's focus window. QTest's own wait takes a
// window as active while its transient parent is, which is too early here.
inline bool WaitFocus(QWidget& window) {
  return QTest::qWaitFor([&] {
    return window.windowHandle() && QGuiApplication::focusWindow() == window.windowHandle();
  });
}

class Program : public ScriptedProgram<TestToolkit> {
 public:
  // `at_start`: the user's answers to the boxes the start shows.
  explicit Program(const IniContent& content,
                   std::unique_ptr<FakeRegistry> browsers = FakeRegistry::WithBothBrowsers(),
                   const std::vector<UserPrompt::Answer>& at_start = {}) {
    registry = std::move(browsers);
    for (UserPrompt::Answer answer : at_start) services.prompt.Queue(answer);
    Start(content);
  }
  ~Program() override {
    Stop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  MainWindow& Main() { return Windows().Main(); }
  SetupWindow& Setup() { return Windows().Setup(); }
  EditWindow& Edit() { return Windows().Edit(); }
  QWidget& MainWidget() { return WidgetOf(Main().Frame()); }
  QWidget& SetupWidget() { return WidgetOf(Setup().Frame()); }
  QWidget& EditWidget() { return WidgetOf(Edit().Frame()); }
  ScriptedPrompt& Prompt() { return services.prompt; }
  ScriptedFileDialog& Files() { return services.files; }
  std::vector<std::string> Opened() const { return services.opener.Addresses(); }

  // The setup window's controls.
  ui::ColumnList& List() { return Setup().Built().Get(setup_controls::kEngineList); }
  QTreeWidget& ListView() {
    return *Child<QTreeWidget>(&SetupWidget(), setup_controls::kEngineList);
  }
  QComboBox* StartupBox() { return Child<QComboBox>(&SetupWidget(), setup_controls::kStartupBox); }
  QTabWidget* Tabs() { return Child<QTabWidget>(&SetupWidget(), setup_controls::kTabs); }
  QAbstractButton* SetupButton(setup_controls::Name<> name) {
    return Child<QAbstractButton>(&SetupWidget(), name);
  }
  QCheckBox* HelpBars() { return Child<QCheckBox>(&SetupWidget(), setup_controls::kHelpBars); }
  QCheckBox* OnTop() { return Child<QCheckBox>(&SetupWidget(), setup_controls::kOnTop); }
  QRadioButton* Explorer() {
    return Child<QRadioButton>(&SetupWidget(), setup_controls::kExplorer);
  }
  QRadioButton* Navigator() {
    return Child<QRadioButton>(&SetupWidget(), setup_controls::kNavigator);
  }
  QAbstractButton* ClearButton() { return SetupButton(setup_controls::kDrumGlowing); }
  QAbstractButton* PlainDrum() { return SetupButton(setup_controls::kDrum); }
  QLabel* SetupHelpBar() { return Child<QLabel>(&SetupWidget(), setup_controls::kHelpBar); }

  // The editor's controls.
  QLineEdit* Box(edit_controls::Name<> name) { return Child<QLineEdit>(&EditWidget(), name); }
  QAbstractButton* EditButton(edit_controls::Name<> name) {
    return Child<QAbstractButton>(&EditWidget(), name);
  }
  QLabel* Preview() { return Child<QLabel>(&EditWidget(), edit_controls::kLogo); }
  QLabel* EditHelpBar() { return Child<QLabel>(&EditWidget(), edit_controls::kHelpBar); }

  // The user's way in: the main window's setup button.
  void OpenSetup() {
    Click(Child<QPushButton>(&MainWidget(), main_controls::kSetup));
    EXPECT_TRUE(WaitFocus(SetupWidget()));
  }
  // The user picks a tab of the setup window.
  void ShowTab(int index) {
    QTabBar* bar = Tabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    EXPECT_EQ(Tabs()->currentIndex(), index);
  }
  void ShowEngines() { ShowTab(0); }
  void Done() {
    Click(SetupButton(setup_controls::kDone));
    EXPECT_TRUE(WaitFocus(MainWidget()));
  }
  void ClickEdit() { ClickToEditor(SetupButton(setup_controls::kEdit)); }
  void ClickAdd() { ClickToEditor(SetupButton(setup_controls::kAdd)); }
  void ClickDelete() { Click(SetupButton(setup_controls::kDelete)); }
  // The user types over the start-up box's text.
  void TypeInStartupBox(const char* text) {
    QComboBox* box = StartupBox();
    box->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), text);
  }
  void Ok() { BackToSetup(EditButton(edit_controls::kOk)); }
  void Cancel() { BackToSetup(EditButton(edit_controls::kCancel)); }

  // A user's click on row r of the engine list.
  void ClickRow(int row) {
    QTreeWidget& list = ListView();
    ASSERT_TRUE(list.isVisible());
    QTreeWidgetItem* item = list.topLevelItem(row);
    ASSERT_NE(item, nullptr);
    const QRect place = list.visualItemRect(item);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, place.center());
  }
  void ClickHeader(int column) {
    QTreeWidget& list = ListView();
    ASSERT_TRUE(list.isVisible());
    QHeaderView* header = list.header();
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
  }

  // Column c of every row, top to bottom.
  std::vector<std::string> Column(int c) {
    std::vector<std::string> texts;
    for (int r = 0; r < List().RowCount(); ++r) texts.push_back(List().Text(r, c));
    return texts;
  }
  std::vector<std::string> StartupItems() {
    std::vector<std::string> items;
    QComboBox* box = StartupBox();
    for (int i = 0; i < box->count(); ++i) items.push_back(Utf8(box->itemText(i)));
    return items;
  }
  std::string SelectedId() {
    const int row = List().SelectedRow();
    return row < 0 ? std::string() : List().Text(row, 0);
  }

  // The system's close command on the setup window or the editor; then the
  // loop runs as it does before a user can click again: the window below
  // takes the focus and the closed window is deleted.
  bool CloseCommand(QWidget& window) {
    QWidget& below = &window == &SetupWidget() ? MainWidget() : SetupWidget();
    const bool closed = window.close();
    EXPECT_TRUE(WaitFocus(below));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return closed;
  }

  static void Click(QAbstractButton* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible()) << Utf8(button->objectName());
    QTest::mouseClick(button, Qt::LeftButton);
  }

 protected:
  void Started() override { EXPECT_TRUE(WaitFocus(MainWidget())); }

 private:
  void ClickToEditor(QAbstractButton* button) {
    Click(button);
    if (Windows().HasEdit() && EditWidget().isVisible()) {
      EXPECT_TRUE(WaitFocus(EditWidget()));
    }
  }
  void BackToSetup(QAbstractButton* button) {
    Click(button);
    if (!EditWidget().isVisible()) {
      EXPECT_TRUE(WaitFocus(SetupWidget()));
    }
  }
};

}  // namespace fendrel::testing
