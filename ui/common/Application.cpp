#include "ui/common/Application.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/ProgramRecord.h"
#include "browser/BrowserBridge.h"
#include "platform/FileSystem.h"
#include "platform/Platform.h"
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

  ProgramRecord record;
  record.ProgramDir = platform::ProgramDirectory();
  platform::Platform platform = platform::CreateNativePlatform();
  QtUserPrompt prompt;
  QtFileDialog files;
  BrowserBridge bridge(record, platform, prompt);

  WindowSet windows(record, Services{prompt, files, bridge});
  MainWindow& main = windows.Main();
  main.SetRelease([&bridge] { bridge.Release(); });
  main.Start(*platform.registry);
  return QApplication::exec();
}

}  // namespace fendrel
