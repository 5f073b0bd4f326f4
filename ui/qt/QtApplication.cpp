#include "ui/common/Application.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/StartTrace.h"
#include "ui/common/Program.h"
#include "ui/qt/DesignFonts.h"
#include "ui/qt/QtToolkit.h"
#include "ui/qt/StoredArt.h"

namespace fendrel {

namespace {

// Without a display the toolkit would abort with a message about plug-ins.
bool DisplayMissing() {
  const auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
  return !set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("QT_QPA_PLATFORM");
}

// FENDREL_EXIT_AFTER_START=1 ends the program right after the main window's
// first paint, without the shutdown save: start-up benchmarks and start-up
// robustness tests need a run that ends by itself.
bool ExitAfterStartRequested() {
  const char* value = std::getenv("FENDREL_EXIT_AFTER_START");
  return value != nullptr && std::string_view(value) == "1";
}

}  // namespace

int RunFendrel(int argc, char** argv) {
  platform::TraceStep("program entered");
  if (DisplayMissing()) {
    std::fputs(
        "fendrel: no display to show its window on (neither DISPLAY nor WAYLAND_DISPLAY is "
        "set).\nStart it on a desktop, or start a virtual one first, for example:\n"
        "  Xvfb :1 -screen 0 1024x768x24 & DISPLAY=:1 fendrel\n",
        stderr);
    return 1;
  }

  QApplication app(argc, argv);
  platform::TraceStep("application made");
  QApplication::setApplicationName(QStringLiteral("Fendrel"));
  QApplication::setWindowIcon(qt::ProgramIcon());
  platform::TraceStep("icon drawn");
  qt::UseDesignFonts();
  platform::TraceStep("fonts chosen");

  int result = 0;
  {
    qt::QtToolkit toolkit;
    if (ExitAfterStartRequested()) toolkit.EndAfterFirstPaint();
    result = RunProgram(toolkit);
  }
  platform::TraceStep("windows gone");
  return result;
}

}  // namespace fendrel
