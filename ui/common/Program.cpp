#include "ui/common/Program.h"

#include "app/ProgramRecord.h"
#include "browser/BrowserBridge.h"
#include "platform/FileSystem.h"
#include "platform/InstanceClaim.h"
#include "platform/Platform.h"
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

  WindowSet windows(record, toolkit, Services{toolkit.Prompt(), toolkit.Files(), bridge});
  // Gone before the windows: no call is taken for them once they go.
  const std::unique_ptr<platform::InstanceClaim> claim = platform::CreateInstanceClaim(
      record.ProgramDir + "/" + ProfileStore::kFileName);
  if (!ClaimSettingsFile(*claim, toolkit, windows)) return 0;
  MainWindow& main = windows.Main();
  main.SetRelease([&bridge] { bridge.Release(); });
  main.Start(*platform.registry);
  return toolkit.Run();
}

}  // namespace fendrel
