#pragma once

#include <functional>
#include <vector>

namespace fendrel::ui {

class Toolkit;
class Window;

// Runs a window's activation routine when the window becomes the program's
// active window after another of the program's windows was active, and the
// first time it becomes active at all. Switching to or from other
// applications does not count, and neither do message boxes or file dialogs,
// which the toolkit does not report. A disabled window never runs its
// routine; a window that is gone still counts as the other window.
class ActivationTracker {
 public:
  explicit ActivationTracker(Toolkit& toolkit);

  void Register(Window& window, std::function<void()> routine);
  void Unregister(Window& window);
  // The window's routine has just run for its first activation: start-up
  // runs it itself before the window system gets round to it.
  void MarkActivated(Window& window);

  // What the toolkit reports; public for toolkits that feed it directly.
  void Changed(Window* window);

 private:
  struct Entry {
    Window* window;
    std::function<void()> routine;
    bool activated_once = false;
  };
  Entry* Find(Window* window);

  std::vector<Entry> entries_;
  Window* last_active_ = nullptr;
  bool last_gone_ = false;  // the last active window was unregistered since
};

}  // namespace fendrel::ui
