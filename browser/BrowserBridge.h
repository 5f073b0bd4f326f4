#pragma once

#include <chrono>
#include <string>

#include "app/AddressOpener.h"
#include "platform/Platform.h"

namespace fendrel {

struct ProgramRecord;
class UserPrompt;

// Hands PendingAddress to the browser BrowserChoice names: Navigator through
// its open-URL conversation or its command line, Explorer through its
// automation object. Failures the user must know of end in a stop box; the
// program stays usable.
class BrowserBridge : public AddressOpener {
 public:
  // Longest address Navigator's open-URL request takes.
  static constexpr std::size_t kNavigatorMaxAddress = 238;
  // How long a Navigator that answered the conversation may take to accept it.
  static constexpr std::chrono::milliseconds kDdeTimeout{5000};

  BrowserBridge(ProgramRecord& record, platform::Platform& platform, UserPrompt& prompt);
  void OpenAddress() override;
  void OpenInNavigator();
  void OpenInExplorer();
  // Shutdown: lets go of the automation object and the open conversation.
  void Release();

 private:
  bool RefuseOptionLike(const std::string& address);
  bool CreateExplorerObject();
  bool NavigateExplorerObject(const std::string& address, std::string& reason);
  void ShowStop(const std::string& text);

  ProgramRecord& record_;
  platform::Platform& platform_;
  UserPrompt& prompt_;
};

// Characters as the user sees them: the UTF-8 sequences of the text.
std::size_t CharacterCount(const std::string& utf8);

}  // namespace fendrel
