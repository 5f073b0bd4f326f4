#include "browser/BrowserBridge.h"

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
    if ((byte & 0xC0) != 0x80) ++count;
  }
  return count;
}

BrowserBridge::BrowserBridge(ProgramRecord& record, platform::Platform& platform,
                             UserPrompt& prompt)
    : record_(record), platform_(platform), prompt_(prompt) {}

void BrowserBridge::OpenAddress() {
  if (record_.BrowserChoice == "NN") OpenInNavigator();
  if (record_.BrowserChoice == "IE") OpenInExplorer();
}

void BrowserBridge::OpenInNavigator() {
  if (record_.NavigatorPath.empty()) return;
  const std::string address = record_.PendingAddress;
  if (CharacterCount(address) > kNavigatorMaxAddress) {
    ShowStop(kTooLongMessage);
    return;
  }
  if (RefuseOptionLike(address)) return;

  platform::DdeClient& dde = *platform_.dde;
  dde.EndConversation();
  const std::string item = "\"" + address + "\"" + kDdeItemTail;
  if (dde.OpenConversation(kDdeService, kDdeTopic) && dde.RequestText(item, kDdeTimeout)) return;

  std::string reason;
  if (!platform_.processes->StartProgram(record_.NavigatorPath, {address}, reason)) {
    ShowStop("Netscape Navigator could not be started:\r" + record_.NavigatorPath + "\r\r" +
             reason);
  }
}

void BrowserBridge::OpenInExplorer() {
  // Waiting messages are processed below and may run another action, which
  // composes its own address; this hand-off keeps the one it was given.
  const std::string address = record_.PendingAddress;
  if (RefuseOptionLike(address)) return;

  platform::WindowSystem& windows = *platform_.windows;
  bool fresh = false;
  if (!windows.TopLevelWindowExists(kExplorerWindowClass)) {
    if (!CreateExplorerObject()) return;
    fresh = true;
  } else {
    windows.ActivateWindowByTitle(kExplorerTitle);
    windows.ProcessWaitingMessages();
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
    if (NavigateExplorerObject(address, reason)) return;
  }
  ShowStop("Internet Explorer did not open the address:\r" + reason);
}

void BrowserBridge::Release() {
  record_.ExplorerObject.reset();
  platform_.dde->EndConversation();
}

bool BrowserBridge::RefuseOptionLike(const std::string& address) {
  if (address.empty() || address.front() != '-') return false;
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
  record_.ExplorerObject = std::move(object);
  return true;
}

bool BrowserBridge::NavigateExplorerObject(const std::string& address, std::string& reason) {
  platform::AutomationObject& object = *record_.ExplorerObject;
  return object.SetProperty("Visible", true, reason) &&
         object.CallMethod("Navigate", address, reason);
}

void BrowserBridge::ShowStop(const std::string& text) {
  prompt_.Show(text, kAppTitle, UserPrompt::Buttons::Ok, UserPrompt::Icon::Critical);
}

}  // namespace fendrel
