#include "platform/win32/Win32DdeClient.h"

#include <windows.h>

#include "platform/win32/WideText.h"

namespace fendrel::platform::win32 {

void Win32DdeClient::EndConversation(Clock::time_point deadline) {
  if (conversation_ == nullptr) return;
  // Waited for, so that the server sees this end before the next opening; one
  // that does not end in time ends later, on its own thread.
  conversation_->End(deadline);
  conversation_.reset();
}

bool Win32DdeClient::ItemFits(const std::string& item) const {
  // The system counts the characters of the ANSI text.
  const std::string ansi = ToAnsiAddress(item);
  const int length =
      MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), nullptr, 0);
  return length <= kMaxStringLength;
}

bool Win32DdeClient::OpenConversation(const std::string& service, const std::string& topic,
                                      Clock::time_point deadline) {
  EndConversation(deadline);
  conversation_ = DdeConversation::Open(ToAnsiCodePage(service), ToAnsiCodePage(topic), deadline);
  return conversation_ != nullptr;
}

bool Win32DdeClient::RequestText(const std::string& item, Clock::time_point deadline) {
  if (conversation_ == nullptr) return false;
  if (conversation_->Request(ToAnsiAddress(item), deadline)) return true;
  // Its thread ends it; a server that stopped answering would keep us waiting
  // for that end too.
  conversation_.reset();
  return false;
}

}  // namespace fendrel::platform::win32
