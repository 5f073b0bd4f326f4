#pragma once

#include <chrono>
#include <string>

namespace fendrel::platform {

// One client conversation at a time.
class DdeClient {
 public:
  virtual ~DdeClient() = default;
  virtual void EndConversation() = 0;
  // A manual (on-demand) link to service and topic; false when nobody answers.
  virtual bool OpenConversation(const std::string& service, const std::string& topic) = 0;
  // Requests the item in text format; the reply is not kept. False on refusal or timeout.
  virtual bool RequestText(const std::string& item, std::chrono::milliseconds timeout) = 0;
};

}  // namespace fendrel::platform
