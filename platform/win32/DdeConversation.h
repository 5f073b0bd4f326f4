#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace fendrel::platform::win32 {

// One DDE client conversation, held by a thread of its own with a DDEML
// instance of its own. The caller waits for it only until a deadline: a
// server that never answers holds up that thread alone, which then ends the
// conversation, and itself, in its own time. Texts are in the ANSI code page.
class DdeConversation {
 public:
  using Clock = std::chrono::steady_clock;

  // nullptr when no server answered by the deadline.
  static std::unique_ptr<DdeConversation> Open(const std::string& service, const std::string& topic,
                                               Clock::time_point deadline);
  DdeConversation(const DdeConversation&) = delete;
  DdeConversation& operator=(const DdeConversation&) = delete;
  // Asks for the end without waiting for it.
  ~DdeConversation();

  // A request in text format; false when refused or not answered by the
  // deadline, and the conversation then ends.
  bool Request(const std::string& item, Clock::time_point deadline);
  // Ends the conversation; false when it had not ended by the deadline.
  bool End(Clock::time_point deadline);

  struct State;

 private:
  explicit DdeConversation(std::shared_ptr<State> state) : state_(std::move(state)) {}
  std::shared_ptr<State> state_;
};

}  // namespace fendrel::platform::win32
