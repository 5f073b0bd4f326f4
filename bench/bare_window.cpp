// A bare Qt window that quits right after its first paint: what start-up
// costs before the program does anything of its own. With BARE_WINDOW_TEXT=1
// it shows one line of text, so fonts are loaded and text shaped as well.

#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>

namespace {

class Window : public QWidget {
 protected:
  void paintEvent(QPaintEvent* event) override {
    QWidget::paintEvent(event);
    if (!painted_) {
      painted_ = true;
      QTimer::singleShot(0, qApp, &QApplication::quit);
    }
  }

 private:
  bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Window window;
  window.setWindowTitle(QStringLiteral("bare"));
  window.resize(213, 121);
  if (qEnvironmentVariableIntValue("BARE_WINDOW_TEXT") == 1) {
    auto* label = new QLabel(QStringLiteral("Fendrel"), &window);
    label->move(4, 4);
  }
  window.show();
  return QApplication::exec();
}
