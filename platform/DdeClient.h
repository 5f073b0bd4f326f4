#pragma once

#include <chrono>
#include <string>

namespace fendrel::platform {

// The client side of DDE, through which the program hands Navigator an
// address. One client conversation at a time. Every call is over by its
// deadline: a server that has not answered by then counts as no server.
//
// Linux has no DDE. Its backend is a client that no server ever answers, so
// the hand-off to Navigator takes the road it takes on Windows when Navigator
// is not running: its program is started with the address as its one
// argument. Nothing waits there, since the answer "no server" comes at once.
class DdeClient {
 public:
  using Clock = std::chrono::steady_clock;

  virtual ~DdeClient() = default;

  // Ends the open conversation, if any, waiting for the server to see the end
  // until `deadline` at most; one that has not ended by then ends later on
  // its own. With no conversation open it does nothing. Linux: nothing.
  virtual void EndConversation(Clock::time_point deadline) = 0;

  // Whether the item can travel in a request at all. Windows: at most 255
  // characters once in the ANSI code page, as a DDE string holds; an item
  // that does not fit is never requested. Linux: true for every item.
  virtual bool ItemFits(const std::string& item) const = 0;

  // Opens a manual (on-demand) link to service and topic, ending any open
  // conversation first. False when nobody answers by the deadline.
  // Windows: service and topic travel in the ANSI code page, on a thread of
  // the conversation's own. Linux: false at once.
  virtual bool OpenConversation(const std::string& service, const std::string& topic,
                                Clock::time_point deadline) = 0;

  // Requests the item in text format; the reply is not kept. False when no
  // conversation is open, or on refusal or timeout; Windows then ends the
  // conversation, which is of no further use. Linux: false.
  virtual bool RequestText(const std::string& item, Clock::time_point deadline) = 0;
};

}  // namespace fendrel::platform
