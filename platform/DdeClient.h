#pragma once

#include <chrono>
#include <string>

namespace fendrel::platform {

// One client conversation at a time. Every call is over by its deadline: a
// server that has not answered by then counts as no server.
class DdeClient {
 public:
  using Clock = std::chrono::steady_clock;

  virtual ~DdeClient() = default;
  // Ends the open conversation, if any.
  virtual void EndConversation(Clock::time_point deadline) = 0;
  // Whether the item can travel in a request at all.
  virtual bool ItemFits(const std::string& item) const = 0;
  // A manual (on-demand) link to service and topic; false when nobody answers.
  virtual bool OpenConversation(const std::string& service, const std::string& topic,
                                Clock::time_point deadline) = 0;
  // Requests the item in text format; the reply is not kept. False on refusal or timeout.
  virtual bool RequestText(const std::string& item, Clock::time_point deadline) = 0;
};

}  // namespace fendrel::platform
