// A bare Qt window that quits right after its first paint: what start-up
// costs before the program does anything of its own. With BARE_WINDOW_TEXT=1
// it shows one line of text, so fonts are loaded and text shaped as well.
//
// Built as bare_qt_strip (BARE_STRIP), it is made of the very controls of the
// program's strip, as its Qt toolkit builds them: the window with its icon,
// font and grey background; the category and engine lists and the keyword box
// in the designed fonts and colours, each with its focus outline and the
// hidden label that names it to a screen reader; the five picture buttons
// (four with their pictures); the help bar and the hidden label; the lists
// filled with as many lines as the benchmark's catalogue gives them, the
// keyword box focused. None of the program's own work: no settings, browsers,
// claim, sorting or logo file. The yardstick for what the program adds to its
// controls; BARE_WINDOW_TEXT does not change it.
//
// With FENDREL_TRACE=1 it writes the program's start-up trace, step by step.

#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>

#include "platform/StartTrace.h"

#ifdef BARE_STRIP
#include <QComboBox>
#include <QPushButton>

#include "ui/qt/Appearance.h"
#include "ui/qt/DesignFonts.h"
#include "ui/qt/FocusOutline.h"
#include "ui/qt/QtComboBox.h"
#include "ui/qt/StoredArt.h"
#endif

using fendrel::platform::TraceStep;

namespace {

class Window : public QWidget {
 protected:
  void paintEvent(QPaintEvent* event) override {
    QWidget::paintEvent(event);
    if (!painted_) {
      painted_ = true;
      TraceStep("first paint of the window");
      QTimer::singleShot(0, qApp, &QApplication::quit);
    }
  }

 private:
  bool painted_ = false;
};

#ifdef BARE_STRIP
// A box with its screen reader's name (by a hidden label, as the toolkit names
// boxes), its font, colours and focus outline.
QComboBox* Box(QWidget* parent, QRect place, const char* name, qreal points, QColor text) {
  auto* combo = new fendrel::qt::LazyPopupComboBox(parent);
  combo->setAccessibleName(QString::fromLatin1(name));
  auto* label = new QLabel(QString::fromLatin1(name), parent);
  label->setBuddy(combo);
  label->hide();
  combo->setFont(fendrel::qt::DesignedFont(QStringLiteral("Arial"), points));
  fendrel::qt::Colour(combo, QColor(Qt::black), text);
  combo->setGeometry(place);
  new fendrel::qt::FocusOutline(combo);
  return combo;
}

QComboBox* Combo(QWidget* parent, QRect place, const char* name, QColor text, const char* format,
                 int first, int step, int count) {
  QComboBox* combo = Box(parent, place, name, 9, text);
  QStringList lines;
  for (int line = 0; line < count; ++line) {
    lines << QString::asprintf(format, first + line * step);
  }
  combo->addItems(lines);
  return combo;
}

void BuildStrip(QWidget& window) {
  fendrel::qt::UseDesignFonts();
  window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                        Qt::WindowCloseButtonHint);
  window.setWindowIcon(fendrel::qt::ProgramIcon());
  window.setFont(fendrel::qt::DesignedFont(QStringLiteral("MS Sans Serif"), 8.25));
  fendrel::qt::Colour(&window, QColor(192, 192, 192), QColor(Qt::black));
  window.setAutoFillBackground(true);
  window.setFixedSize(207, 96);
  // The benchmark's catalogue: 9 categories, 12 engines in the first one's, 2 searches.
  QComboBox* categories =
      Combo(&window, QRect(0, -1, 93, 23), "Category", QColor(0, 255, 255), "Category %d", 0, 1, 9);
  categories->setCurrentIndex(1);
  Combo(&window, QRect(93, -1, 114, 23), "Engine", QColor(128, 255, 255), "Engine %d", 1, 9, 12);
  QComboBox* keywords = Box(&window, QRect(0, 22, 207, 24), "Keywords", 9.75, QColor(255, 255, 0));
  keywords->setEditable(true);
  keywords->setInsertPolicy(QComboBox::NoInsert);
  keywords->setCompleter(nullptr);
  keywords->setPlaceholderText(QStringLiteral(" "));
  keywords->addItems({QStringLiteral("search 1"), QStringLiteral("search 2")});
  keywords->setCurrentIndex(-1);
  const QRect places[5] = {
      {0, 47, 34, 29}, {33, 47, 38, 29}, {70, 47, 64, 29}, {133, 47, 36, 29}, {168, 47, 38, 29}};
  const fendrel::ui::Art art[5] = {fendrel::ui::Art::Quit, fendrel::ui::Art::Setup,
                                   fendrel::ui::Art::None, fendrel::ui::Art::Advanced,
                                   fendrel::ui::Art::Search};
  for (int i = 0; i < 5; ++i) {
    auto* button = new QPushButton(&window);
    button->setAutoDefault(false);
    button->setGeometry(places[i]);
    // The home page button shows the engine's logo, which is the program's to read.
    if (art[i] != fendrel::ui::Art::None) {
      const QPixmap picture = fendrel::qt::ArtPicture(art[i]);
      button->setIcon(QIcon(picture));
      button->setIconSize(picture.size());
    }
  }
  auto* help = new QLabel(&window);
  help->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  help->setIndent(2);
  help->setGeometry(0, 78, 206, 17);
  auto* hidden = new QLabel(QStringLiteral("Label1"), &window);
  hidden->setFrameStyle(QFrame::Box | QFrame::Plain);
  hidden->setGeometry(56, 105, 43, 15);
  hidden->hide();
  keywords->setFocus();
  TraceStep("strip built");
}
#endif

}  // namespace

int main(int argc, char** argv) {
  TraceStep("program entered");
  QApplication app(argc, argv);
  TraceStep("application made");
  Window window;
  window.setWindowTitle(QStringLiteral("bare"));
  window.resize(213, 121);
#ifdef BARE_STRIP
  window.setWindowTitle(QStringLiteral("Fendrel"));
  BuildStrip(window);
#else
  if (qEnvironmentVariableIntValue("BARE_WINDOW_TEXT") == 1) {
    auto* label = new QLabel(QStringLiteral("Fendrel"), &window);
    label->move(4, 4);
  }
#endif
  window.show();
  TraceStep("window shown");
  const int result = QApplication::exec();
  TraceStep("message loop left");
  return result;
}
