#pragma once

#include <string>

namespace fendrel::platform {

// Top-level windows of any program on the desktop: how the program finds an
// Explorer window it may drive, brings it forward and lets it draw while it
// waits.
//
// Linux: the windows looked for are Windows programs' own, which no program
// on this desktop makes. Its backend finds none, so the Explorer hand-off
// always creates a fresh automation object, the URL opener, and nothing is
// brought forward or waited for.
class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  // Whether a top-level window of that window class exists, shown or not.
  // Windows: FindWindowA. Linux: false.
  virtual bool TopLevelWindowExists(const std::string& window_class) = 0;

  // Brings forward the shown top-level window titled `title`, else one whose
  // title begins with it (letter case ignored), restoring it when minimized.
  // False when no window matches or the system refused to bring it forward.
  // Linux: false, and nothing moves.
  virtual bool ActivateWindowByTitle(const std::string& title) = 0;

  // Dispatches the messages waiting in this thread's queue, so that the
  // windows stay alive while a hand-off works; a quit found there is put back
  // for the main loop. What is dispatched may run any handler of the program,
  // the user's quit included. Linux: nothing (the toolkit's loop does this).
  virtual void ProcessWaitingMessages() = 0;
};

}  // namespace fendrel::platform
