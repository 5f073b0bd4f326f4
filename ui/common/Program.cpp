/*
 * Puts the program together on the toolkit it is given and runs it to its end. The record, system
 * services and bridge come first, then the windows that use them. The settings file is claimed
 * before the main window is started, and the message loop's result becomes the return value.
 */
#include "ui/common/Program.h"

#include "app/ProgramRecord.h"
#include "browser/BrowserBridge.h"
#include "platform/FileSystem.h"
#include "platform/InstanceClaim.h"
#include "platform/Platform.h"
#include "platform/StartTrace.h"
#include "store/ProfileStore.h"
#include "ui/common/SingleCopy.h"
#include "ui/common/WindowSet.h"
#include "ui/controls/Toolkit.h"
#include "ui/main/MainWindow.h"

namespace fendrel {

int RunProgram(ui::Toolkit& toolkit) {
  ProgramRecord record;
  record.ProgramDir = platform::ProgramDirectory();
  platform::Platform platform = platform::CreateNativePlatform();
  BrowserBridge bridge(record, platform, toolkit.Prompt());
  platform::TraceStep("system services made");

  WindowSet windows(record, toolkit, Services{toolkit.Prompt(), toolkit.Files(), bridge});
  // Gone before the windows: no call is taken for them once they go.
  const std::unique_ptr<platform::InstanceClaim> claim = platform::CreateInstanceClaim(
      record.ProgramDir + "/" + ProfileStore::kFileName);
  // Without the claim the run ends here with 0, before Start.
  if (!ClaimSettingsFile(*claim, toolkit, windows)) return 0;
  platform::TraceStep("settings file claimed");
  MainWindow& main = windows.Main();
  platform::TraceStep("strip built");
  // The bridge is declared before the windows and so outlives this captured reference.
  main.SetRelease([&bridge] { bridge.Release(); });
  main.Start(*platform.registry);
  platform::TraceStep("strip started");
  const int result = toolkit.Run();
  platform::TraceStep("message loop left");
  return result;
}

}  // namespace fendrel
