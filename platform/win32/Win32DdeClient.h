#pragma once

#include <memory>

#include "platform/DdeClient.h"
#include "platform/win32/DdeConversation.h"

namespace fendrel::platform::win32 {

// The conversation runs on a thread of its own (DdeConversation), so that no
// wait outlasts its deadline, not even the end of a conversation whose server
// stopped answering. Service, topic and item travel in the system's ANSI code
// page, as an ANSI server expects them.
class Win32DdeClient : public DdeClient {
 public:
  // The most characters a DDE string holds.
  static constexpr int kMaxStringLength = 255;

  void EndConversation(Clock::time_point deadline) override;
  bool ItemFits(const std::string& item) const override;
  bool OpenConversation(const std::string& service, const std::string& topic,
                        Clock::time_point deadline) override;
  // A refused or timed-out request also ends the conversation: one that
  // failed is of no further use.
  bool RequestText(const std::string& item, Clock::time_point deadline) override;

 private:
  std::unique_ptr<DdeConversation> conversation_;
};

}  // namespace fendrel::platform::win32
