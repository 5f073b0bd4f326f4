/*
 * Takes the address in the program record to a browser and shows a stop box when a hand-off fails.
 * OpenAddress picks the route by BrowserChoice; each route copies PendingAddress, runs its own
 * checks and then calls the platform backends. The routes share the record, whose ExplorerObject
 * is kept from one hand-off to the next, and released_, which Release sets and nothing here
 * clears, so later hand-offs return without opening anything.
 */
#include "browser/BrowserBridge.h"

#include <cctype>
#include <cstring>
#include <string_view>

#include "app/ProgramRecord.h"
#include "app/UserPrompt.h"

namespace fendrel {

namespace {
constexpr const char* kDdeService = "NETSCAPE";
constexpr const char* kDdeTopic = "WWW_OpenUrl";
constexpr const char* kDdeItemTail = ",,0xFFFFFFFF,0x0";
constexpr const char* kTooLongMessage = "Message too Long for Netscape to handle";

constexpr const char* kExplorerProgId = "InternetExplorer.Application";
constexpr const char* kExplorerWindowClass = "IEFrame";
constexpr const char* kExplorerTitle = "Microsoft Internet Explorer - Microsoft Internet Explorer";
}  // namespace

std::size_t CharacterCount(const std::string& utf8) {
  std::size_t count = 0;
  for (unsigned char byte : utf8) {
    // Continuation bytes have the form 10xxxxxx and are skipped: "é" is C3 A9, and only C3 counts,
    // giving 1.
    if ((byte & 0xC0) != 0x80) ++count;
  }
  return count;
}

namespace {
// The UTF-8 length of the Unicode white space character at `at`, or 0.
std::size_t UnicodeSpaceAt(const std::string& text, std::size_t at) {
  static const char* const kSpaces[] = {"\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80",
                                        "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF",
                                        "\xE2\x81\x9F", "\xE3\x80\x80"};
  for (const char* space : kSpaces) {
    // compare clips at the end of the text, so a sequence cut short there simply differs; at must
    // not lie past the end.
    if (text.compare(at, std::strlen(space), space) == 0) return std::strlen(space);
  }
  // U+2000 to U+200A
  if (text.compare(at, 2, "\xE2\x80") == 0 && at + 2 < text.size() &&
      static_cast<unsigned char>(text[at + 2]) <= 0x8A) {
    // U+200A is E2 80 8A, the last one taken here; U+2028 is E2 80 A8, above that limit, and so
    // stands in the table.
    return 3;
  }
  return 0;
}
}  // namespace

bool ReadsAsOption(const std::string& address) {
  std::size_t at = 0;
  while (at < address.size()) {
    // Control characters such as tab and line feed count as blanks too.
    if (static_cast<unsigned char>(address[at]) <= ' ') {
      ++at;
    } else if (std::size_t space = UnicodeSpaceAt(address, at)) {
      at += space;
    } else {
      return address[at] == '-';
    }
  }
  return false;
}

bool IsWebAddress(const std::string& address) {
  std::size_t at = 0;
  while (at < address.size() && static_cast<unsigned char>(address[at]) <= ' ') ++at;
  for (const std::string_view scheme : {"http:", "https:"}) {
    // at never passes the end, so the subtraction cannot wrap round.
    if (address.size() - at < scheme.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < scheme.size() && same; ++i) {
      // The cast matters: tolower is undefined for a negative char, which a UTF-8 byte can be.
      same = std::tolower(static_cast<unsigned char>(address[at + i])) == scheme[i];
    }
    if (same) return true;
  }
  return false;
}

BrowserBridge::BrowserBridge(ProgramRecord& record, platform::Platform& platform,
                             UserPrompt& prompt)
    : record_(record), platform_(platform), prompt_(prompt) {}

void BrowserBridge::OpenAddress() {
  if (record_.BrowserChoice == "NN") OpenInNavigator();
  if (record_.BrowserChoice == "IE") OpenInExplorer();
  if (record_.BrowserChoice == kDefaultBrowserChoice) OpenInDefaultBrowser();
}

void BrowserBridge::OpenInNavigator() {
  if (released_ || record_.NavigatorPath.empty()) return;
  const std::string address = record_.PendingAddress;
  // Counted in characters, not bytes: 238 pass and 239 are refused, without trying the command
  // line.
  if (CharacterCount(address) > kNavigatorMaxAddress) {
    ShowStop(kTooLongMessage);
    return;
  }

  platform::DdeClient& dde = *platform_.dde;
  // One deadline serves all three calls below, so their waits share five seconds instead of adding
  // up.
  const auto deadline = platform::DdeClient::Clock::now() + kDdeTimeout;
  dde.EndConversation(deadline);
  // The quotes and the tail add 18 characters: a plain ASCII address of 237 makes an item of 255,
  // the most a Windows request holds, while one of 238 makes 256 and goes to the command line.
  const std::string item = "\"" + address + "\"" + kDdeItemTail;
  // An item too long for a request would only fail: the command line takes it at once.
  if (dde.ItemFits(item) && dde.OpenConversation(kDdeService, kDdeTopic, deadline) &&
      dde.RequestText(item, deadline)) {
    return;
  }

  // Checked only here, because the conversation carries the address inside a quoted item and not
  // as a program argument.
  if (RefuseOptionLike(address)) return;
  std::string reason;
  if (!platform_.processes->StartProgram(record_.NavigatorPath, {address}, reason)) {
    ShowStop("Netscape Navigator could not be started:\r" + record_.NavigatorPath + "\r\r" +
             reason);
  }
}

void BrowserBridge::OpenInExplorer() {
  if (released_) return;
  // Waiting messages are processed below and may run another action, which
  // composes its own address; this hand-off keeps the one it was given.
  const std::string address = record_.PendingAddress;
  // Refused before any window is activated or object created, so a refusal leaves Explorer as it
  // was.
  if (platform_.automation->NavigateUsesCommandLine() && RefuseOptionLike(address)) return;

  platform::WindowSystem& windows = *platform_.windows;
  // True once this call has created the object itself; a failure is then reported without a second
  // try.
  bool fresh = false;
  if (!windows.TopLevelWindowExists(kExplorerWindowClass)) {
    if (!CreateExplorerObject()) return;
    fresh = true;
  } else {
    windows.ActivateWindowByTitle(kExplorerTitle);
    windows.ProcessWaitingMessages();
    // Those messages may have been the user quitting.
    if (released_) return;
    // An Explorer the user opened by hand is not ours to drive.
    if (!record_.ExplorerObject) {
      if (!CreateExplorerObject()) return;
      fresh = true;
    }
  }

  std::string reason;
  if (NavigateExplorerObject(address, reason)) return;
  if (!fresh) {
    // The window of the held object was closed while another Explorer stayed open.
    if (!CreateExplorerObject()) return;
    // The only retry: if the new object fails as well, the box below shows its reason.
    if (NavigateExplorerObject(address, reason)) return;
  }
  ShowStop("Internet Explorer did not open the address:\r" + reason);
}

void BrowserBridge::OpenInDefaultBrowser() {
  if (released_ || record_.DefaultBrowserCommand.empty()) return;
  const std::string address = record_.PendingAddress;
  // The system starts the browser with the address on its command line.
  if (RefuseOptionLike(address)) return;
  if (!IsWebAddress(address)) {
    ShowStop("Only web addresses (http:// or https://) go to the default browser.\r" +
             std::string("This one was not opened:\r\r") + address);
    return;
  }
  std::string reason;
  if (!platform_.processes->OpenInDefaultBrowser(address, reason)) {
    ShowStop("The default browser did not open the address:\r" + reason);
  }
}

void BrowserBridge::Release() {
  // Set first, so that a hand-off still processing messages finds it when it resumes and stops.
  released_ = true;
  record_.ExplorerObject.reset();
  platform_.dde->EndConversation(platform::DdeClient::Clock::now() + kDdeTimeout);
}

bool BrowserBridge::RefuseOptionLike(const std::string& address) {
  if (!ReadsAsOption(address)) return false;
  ShowStop("This address begins with \"-\", so the browser would take it for an option.\r" +
           std::string("It was not opened:\r\r") + address);
  return true;
}

bool BrowserBridge::CreateExplorerObject() {
  std::string reason;
  std::unique_ptr<platform::AutomationObject> object =
      platform_.automation->Create(kExplorerProgId, reason);
  if (!object) {
    ShowStop("Internet Explorer could not be started:\r" + reason);
    return false;
  }
  // Replaces and destroys the object held before; when creation fails, the old one stays in the
  // record.
  record_.ExplorerObject = std::move(object);
  return true;
}

bool BrowserBridge::NavigateExplorerObject(const std::string& address, std::string& reason) {
  // Needs an object in the record; OpenInExplorer makes sure of one before each call.
  platform::AutomationObject& object = *record_.ExplorerObject;
  // Navigate is called only once Visible has been accepted.
  return object.SetProperty("Visible", true, reason) &&
         object.CallMethod("Navigate", address, reason);
}

void BrowserBridge::ShowStop(const std::string& text) {
  prompt_.Show(text, kAppTitle, UserPrompt::Buttons::Ok, UserPrompt::Icon::Critical);
}

}  // namespace fendrel
