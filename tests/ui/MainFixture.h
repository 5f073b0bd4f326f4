#pragma once

// The main window started from a fixture folder, the way the program starts it,
// with the user's ways in: choosing list lines, typing, clicking, pressing Enter.

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "support/ScriptedProgram.h"
#include "ui/common/WindowSet.h"
#include "ui/main/MainWindow.h"

namespace fendrel::testing {

class MainFixture : public ::testing::Test, public ScriptedProgram<TestToolkit> {
 protected:
  ~MainFixture() override {
    Stop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  void Started() override { EXPECT_TRUE(QTest::qWaitForWindowActive(&MainWidget())); }

  MainWindow& Main() { return Windows().Main(); }
  QWidget& MainWidget() { return WidgetOf(Main().Frame()); }
  QComboBox* Categories() { return Child<QComboBox>(&MainWidget(), main_controls::kCategories); }
  QComboBox* Engines() { return Child<QComboBox>(&MainWidget(), main_controls::kEngines); }
  QComboBox* Keywords() { return Child<QComboBox>(&MainWidget(), main_controls::kKeywords); }
  QPushButton* Button(main_controls::Name<> name) {
    return Child<QPushButton>(&MainWidget(), name);
  }
  QLabel* HelpBar() { return Child<QLabel>(&MainWidget(), main_controls::kHelpBar); }

  static std::vector<std::string> Lines(QComboBox* combo) {
    std::vector<std::string> lines;
    for (int i = 0; i < combo->count(); ++i) lines.push_back(Utf8(combo->itemText(i)));
    return lines;
  }
  static std::string Selected(QComboBox* combo) {
    return combo->currentIndex() < 0 ? std::string() : Utf8(combo->currentText());
  }
  std::vector<std::string> History() const { return record.History.Items(); }

  // The user opens the list and picks the line with the keyboard.
  void Choose(QComboBox* combo, const std::string& line) {
    const int index = combo->findText(QString::fromStdString(line), Qt::MatchExactly);
    ASSERT_GE(index, 0) << "no line " << line;
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    view->setCurrentIndex(combo->model()->index(index, 0));
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_EQ(combo->currentIndex(), index);
  }

  void Type(const std::string& text) {
    QLineEdit* edit = Keywords()->lineEdit();
    edit->clear();
    for (const QChar c : QString::fromStdString(text)) {
      if (c.unicode() < 0x80) {
        QTest::keyClick(Keywords(), c.toLatin1());
      } else {
        // Key codes stop at ASCII: other characters come as text, like an input method's.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(Keywords(), &press);
      }
    }
    ASSERT_EQ(Utf8(edit->text()), text);
  }
  void PressEnter() { QTest::keyClick(Keywords(), Qt::Key_Return); }

  void Click(main_controls::Name<> name) {
    QPushButton* button = Button(name);
    ASSERT_TRUE(button->isVisibleTo(&MainWidget())) << name << " is hidden";
    QTest::mouseClick(button, Qt::LeftButton);
  }

  bool Shows(main_controls::Name<> name) { return Button(name)->isVisibleTo(&MainWidget()); }

  // The colour in the middle of the home-page button's logo; invalid when none.
  QColor LogoColour() {
    QPushButton* img = Button(main_controls::kLogo);
    if (img->icon().isNull()) return QColor();
    const QImage image = img->icon().pixmap(img->iconSize()).toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
  }
};

}  // namespace fendrel::testing
