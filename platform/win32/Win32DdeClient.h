#pragma once

#include "platform/DdeClient.h"

namespace fendrel::platform::win32 {

// A DDEML client instance of its own, set up on first use. Service, topic and
// item travel in the system's ANSI code page, as an ANSI server expects them.
class Win32DdeClient : public DdeClient {
 public:
  Win32DdeClient() = default;
  Win32DdeClient(const Win32DdeClient&) = delete;
  Win32DdeClient& operator=(const Win32DdeClient&) = delete;
  ~Win32DdeClient() override;

  void EndConversation() override;
  bool OpenConversation(const std::string& service, const std::string& topic) override;
  // A refused or timed-out request also ends the conversation: one that failed
  // is of no further use, and ending it now keeps the wait in one place.
  bool RequestText(const std::string& item, std::chrono::milliseconds timeout) override;

 private:
  bool Initialize();

  unsigned long instance_ = 0;
  void* conversation_ = nullptr;
};

}  // namespace fendrel::platform::win32
