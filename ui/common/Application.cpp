#include "ui/common/Application.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/ProgramRecord.h"
#include "browser/BrowserBridge.h"
#include "platform/FileSystem.h"
#include "platform/Platform.h"
#include "ui/common/DesignFonts.h"
#include "ui/common/QtFileDialog.h"
#include "ui/common/QtUserPrompt.h"
#include "ui/common/WindowSet.h"
#include "ui/main/ButtonArt.h"
#include "ui/main/MainWindow.h"

namespace fendrel {

namespace {

// Without a display the toolkit would abort with a message about plug-ins.
bool DisplayMissing() {
#if defined(_WIN32)
  return false;
#else
  const auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
  return !set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("QT_QPA_PLATFORM");
#endif
}

// FENDREL_EXIT_AFTER_START=1 ends the program right after the main window's
// first paint, without the shutdown save: start-up benchmarks and start-up
// robustness tests need a run that ends by itself.
class ExitAfterFirstPaint : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      // Leaving the event loop must not count as quitting the program.
      QObject::disconnect(qApp, &QCoreApplication::aboutToQuit, watched, nullptr);
      QTimer::singleShot(0, qApp, [] { QApplication::exit(0); });
    }
    return false;
  }
};

bool ExitAfterStartRequested() {
  const char* value = std::getenv("FENDREL_EXIT_AFTER_START");
  return value != nullptr && std::string_view(value) == "1";
}

}  // namespace

int RunFendrel(int argc, char** argv) {
  if (DisplayMissing()) {
    std::fputs(
        "fendrel: no display to show its window on (neither DISPLAY nor WAYLAND_DISPLAY is "
        "set).\nStart it on a desktop, or start a virtual one first, for example:\n"
        "  Xvfb :1 -screen 0 1024x768x24 & DISPLAY=:1 fendrel\n",
        stderr);
    return 1;
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Fendrel"));
  QApplication::setWindowIcon(AppIcon());
  MapDesignFonts();
  // Message boxes and dialogs speak in the windows' own font; naming it
  // also spares start-up the search for the desktop's default family.
  QApplication::setFont(DesignedFont(QStringLiteral("MS Sans Serif"), 8.25));

  ProgramRecord record;
  record.ProgramDir = platform::ProgramDirectory();
  platform::Platform platform = platform::CreateNativePlatform();
  QtUserPrompt prompt;
  QtFileDialog files;
  BrowserBridge bridge(record, platform, prompt);

  WindowSet windows(record, Services{prompt, files, bridge});
  MainWindow& main = windows.Main();
  if (ExitAfterStartRequested()) main.installEventFilter(new ExitAfterFirstPaint(&main));
  main.SetRelease([&bridge] { bridge.Release(); });
  main.Start(*platform.registry);
  return QApplication::exec();
}

}  // namespace fendrel
