#pragma once

#include "platform/DdeClient.h"

namespace fendrel::platform::posix {

// There is no DDE here: no server ever answers, so a hand-off takes its
// command-line road at once.
class PosixDdeClient : public DdeClient {
 public:
  void EndConversation() override {}
  bool OpenConversation(const std::string&, const std::string&) override { return false; }
  bool RequestText(const std::string&, std::chrono::milliseconds) override { return false; }
};

}  // namespace fendrel::platform::posix
