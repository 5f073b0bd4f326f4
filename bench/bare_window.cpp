// A bare Qt window that quits right after its first paint: what start-up
// costs before the program does anything of its own. With BARE_WINDOW_TEXT=1
// it shows one line of text, so fonts are loaded and text shaped as well.
// With FENDREL_TRACE=1 it writes the program's start-up trace, step by step.

#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>

#include "platform/StartTrace.h"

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

}  // namespace

int main(int argc, char** argv) {
  TraceStep("program entered");
  QApplication app(argc, argv);
  TraceStep("application made");
  Window window;
  window.setWindowTitle(QStringLiteral("bare"));
  window.resize(213, 121);
  if (qEnvironmentVariableIntValue("BARE_WINDOW_TEXT") == 1) {
    auto* label = new QLabel(QStringLiteral("Fendrel"), &window);
    label->move(4, 4);
  }
  window.show();
  TraceStep("window shown");
  const int result = QApplication::exec();
  TraceStep("message loop left");
  return result;
}
