#pragma once

#include "platform/DdeClient.h"

namespace fendrel::platform::posix {

// There is no DDE here: no server ever answers, so a hand-off takes its
// command-line road at once.
class PosixDdeClient : public DdeClient {
 public:
  void EndConversation(Clock::time_point) override {}
  bool ItemFits(const std::string&) const override { return true; }
  bool OpenConversation(const std::string&, const std::string&, Clock::time_point) override {
    return false;
  }
  bool RequestText(const std::string&, Clock::time_point) override { return false; }
};

}  // namespace fendrel::platform::posix
