#pragma once

#include "app/AddressOpener.h"
#include "platform/Platform.h"

namespace fendrel {

struct ProgramRecord;
class UserPrompt;

// Hands PendingAddress to the browser BrowserChoice names: Navigator through
// its open-URL conversation or its command line, Explorer through its
// automation object.
class BrowserBridge : public AddressOpener {
 public:
  BrowserBridge(ProgramRecord& record, platform::Platform& platform, UserPrompt& prompt);
  void OpenAddress() override;
  void OpenInNavigator();
  void OpenInExplorer();
  // Shutdown: lets go of the automation object and the open conversation.
  void Release();

 private:
  ProgramRecord& record_;
  platform::Platform& platform_;
  UserPrompt& prompt_;
};

}  // namespace fendrel
