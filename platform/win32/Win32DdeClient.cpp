#include "platform/win32/Win32DdeClient.h"

#include <windows.h>
// windows.h first: ddeml.h relies on its types.
#include <ddeml.h>

#include "platform/win32/WideText.h"

namespace fendrel::platform::win32 {
namespace {

// A client-only instance gets no transactions worth answering.
HDDEDATA CALLBACK IgnoreCallback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) {
  return nullptr;
}

class StringHandle {
 public:
  StringHandle(DWORD instance, const std::string& utf8)
      : instance_(instance),
        handle_(DdeCreateStringHandleA(instance, ToAnsiCodePage(utf8).c_str(), CP_WINANSI)) {}
  StringHandle(const StringHandle&) = delete;
  StringHandle& operator=(const StringHandle&) = delete;
  ~StringHandle() {
    if (handle_ != nullptr) DdeFreeStringHandle(instance_, handle_);
  }
  HSZ get() const { return handle_; }

 private:
  DWORD instance_;
  HSZ handle_;
};

}  // namespace

Win32DdeClient::~Win32DdeClient() {
  EndConversation();
  if (instance_ != 0) DdeUninitialize(instance_);
}

bool Win32DdeClient::Initialize() {
  if (instance_ != 0) return true;
  DWORD instance = 0;
  if (DdeInitializeA(&instance, IgnoreCallback, APPCMD_CLIENTONLY, 0) != DMLERR_NO_ERROR) {
    return false;
  }
  instance_ = instance;
  return true;
}

void Win32DdeClient::EndConversation() {
  if (conversation_ == nullptr) return;
  DdeDisconnect(static_cast<HCONV>(conversation_));
  conversation_ = nullptr;
}

bool Win32DdeClient::OpenConversation(const std::string& service, const std::string& topic) {
  EndConversation();
  if (!Initialize()) return false;
  StringHandle service_handle(instance_, service);
  StringHandle topic_handle(instance_, topic);
  if (service_handle.get() == nullptr || topic_handle.get() == nullptr) return false;
  conversation_ = DdeConnect(instance_, service_handle.get(), topic_handle.get(), nullptr);
  return conversation_ != nullptr;
}

bool Win32DdeClient::RequestText(const std::string& item, std::chrono::milliseconds timeout) {
  if (conversation_ == nullptr) return false;
  StringHandle item_handle(instance_, item);
  HDDEDATA reply = nullptr;
  if (item_handle.get() != nullptr) {
    DWORD result = 0;
    reply =
        DdeClientTransaction(nullptr, 0, static_cast<HCONV>(conversation_), item_handle.get(),
                             CF_TEXT, XTYP_REQUEST, static_cast<DWORD>(timeout.count()), &result);
  }
  if (reply == nullptr) {
    EndConversation();
    return false;
  }
  DdeFreeDataHandle(reply);
  return true;
}

}  // namespace fendrel::platform::win32
