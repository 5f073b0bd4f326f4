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
#include "ui/common/WindowSet.h"
#include "ui/main/MainWindow.h"

namespace fendrel::testing {

// A catalogue that exercises the lists: two categories differing only in
// letter case, an entry without category, entries lacking a home, advanced
// or prefix address, and logos that load, one that does not and none.
inline IniContent CatalogueContent(const FixtureFolder& folder) {
  folder.WriteLogo("green.bmp", Colour{0, 200, 0});
  folder.WriteLogo("red.bmp", Colour{220, 0, 0});
  IniContent content;
  content.entries = {
      Entry("Google", "Web", "http://g.test/", "http://g.test/adv", "http://g.test/?q=", "",
            "\\logo\\green.bmp"),
      Entry("Bing", "Web", "http://b.test/", "", "http://b.test/s?q=", "&form=x",
            "\\logo\\red.bmp"),
      Entry("Wikipedia", "Reference", "http://w.test/", "", "http://w.test/?s=", "&go=1", ""),
      Entry("wiki", "reference", "http://lw.test/", "http://lw.test/adv", "", "#end",
            "\\logo\\missing.bmp"),
      Entry("Loose", "", "http://loose.test/", "", "http://loose.test/?q=", "", ""),
      Entry("Archive", "Web", "", "http://a.test/adv", "", "", ""),
      Entry("Britannica", "Reference", "http://br.test/", "", "http://br.test/?q=", "", ""),
  };
  content.startup = "2";
  return content;
}

class MainFixture : public ::testing::Test {
 protected:
  ~MainFixture() override {
    windows_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Writes the settings and starts the program from the folder.
  void Start(const IniContent& content) {
    folder.WriteIni(content);
    StartFromFolder();
  }
  void StartFromFolder() {
    record.ProgramDir = folder.Path();
    windows_ = std::make_unique<WindowSet>(record, toolkit, services.Get());
    Main().Start(*registry);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&MainWidget()));
  }

  MainWindow& Main() { return windows_->Main(); }
  QWidget& MainWidget() { return WidgetOf(Main().Frame()); }
  WindowSet& Windows() { return *windows_; }
  QComboBox* Categories() { return Child<QComboBox>(&MainWidget(), "cat_combo"); }
  QComboBox* Engines() { return Child<QComboBox>(&MainWidget(), "eng_combo"); }
  QComboBox* Keywords() { return Child<QComboBox>(&MainWidget(), "Searchstring"); }
  QPushButton* Button(const char* name) { return Child<QPushButton>(&MainWidget(), name); }
  QLabel* HelpBar() { return Child<QLabel>(&MainWidget(), "Label2"); }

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

  void Click(const char* name) {
    QPushButton* button = Button(name);
    ASSERT_TRUE(button->isVisibleTo(&MainWidget())) << name << " is hidden";
    QTest::mouseClick(button, Qt::LeftButton);
  }

  bool Shows(const char* name) { return Button(name)->isVisibleTo(&MainWidget()); }

  // The colour in the middle of the home-page button's logo; invalid when none.
  QColor LogoColour() {
    QPushButton* img = Button("img");
    if (img->icon().isNull()) return QColor();
    const QImage image = img->icon().pixmap(img->iconSize()).toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
  }

  FixtureFolder folder;
  ProgramRecord record;
  ScriptedServices services{record};
  std::unique_ptr<FakeRegistry> registry = FakeRegistry::WithBothBrowsers();
  TestToolkit toolkit;

 private:
  std::unique_ptr<WindowSet> windows_;
};

}  // namespace fendrel::testing
