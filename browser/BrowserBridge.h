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
// automation object, the default browser through the system. Failures the
// user must know of end in a stop box; the program stays usable.
class BrowserBridge : public AddressOpener {
 public:
  // Longest address Navigator's open-URL request takes.
  static constexpr std::size_t kNavigatorMaxAddress = 238;
  // The longest a Navigator hand-off waits for the conversation, from ending
  // the one before it to the answer; then Navigator is started instead.
  static constexpr std::chrono::milliseconds kDdeTimeout{5000};

  BrowserBridge(ProgramRecord& record, platform::Platform& platform, UserPrompt& prompt);
  void OpenAddress() override;
  void OpenInNavigator();
  void OpenInExplorer();
  // Web addresses (http and https) only: the system opens anything else by
  // its own kind, a program's path by running the program.
  void OpenInDefaultBrowser();
  // Shutdown: lets go of the automation object and the open conversation.
  // From here on no hand-off opens anything.
  void Release();

 private:
  bool RefuseOptionLike(const std::string& address);
  bool CreateExplorerObject();
  bool NavigateExplorerObject(const std::string& address, std::string& reason);
  void ShowStop(const std::string& text);

  ProgramRecord& record_;
  platform::Platform& platform_;
  UserPrompt& prompt_;
  bool released_ = false;
};

// Characters as the user sees them: the UTF-8 sequences of the text.
std::size_t CharacterCount(const std::string& utf8);

// Whether a program given the address as an argument would take it for an
// option: browsers trim blanks (and Unicode white space) before they look for
// a leading "-".
bool ReadsAsOption(const std::string& address);

// Whether the address, after leading blanks, begins with "http:" or "https:"
// in any letter case.
bool IsWebAddress(const std::string& address);

}  // namespace fendrel
