#include "ui/controls/ActivationTracker.h"

#include <algorithm>

#include "ui/controls/Controls.h"
#include "ui/controls/Toolkit.h"

namespace fendrel::ui {

ActivationTracker::ActivationTracker(Toolkit& toolkit) {
  toolkit.OnActiveWindowChanged([this](Window* window) { Changed(window); });
}

ActivationTracker::Entry* ActivationTracker::Find(Window* window) {
  for (Entry& entry : entries_) {
    if (entry.window == window) return &entry;
  }
  return nullptr;
}

void ActivationTracker::Register(Window& window, std::function<void()> routine) {
  if (Entry* entry = Find(&window)) {
    entry->routine = std::move(routine);
    return;
  }
  entries_.push_back({&window, std::move(routine), false});
}

void ActivationTracker::Unregister(Window& window) {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [&window](const Entry& e) { return e.window == &window; }),
                 entries_.end());
  if (last_active_ == &window) {
    last_active_ = nullptr;
    last_gone_ = true;
  }
}

void ActivationTracker::MarkActivated(Window& window) {
  if (Entry* entry = Find(&window)) entry->activated_once = true;
  last_active_ = &window;
  last_gone_ = false;
}

void ActivationTracker::Changed(Window* window) {
  // Another application, or nothing: the program's last window keeps its place.
  if (window == nullptr) return;
  // A window manager may let the user click a disabled window; it stays as it was.
  if (!window->IsEnabled()) return;

  const bool changed = last_gone_ || last_active_ != window;
  last_active_ = window;
  last_gone_ = false;
  Entry* entry = Find(window);
  if (entry == nullptr) return;
  const bool first = !entry->activated_once;
  entry->activated_once = true;
  if (!first && !changed) return;
  // Copied: the routine may register or unregister windows.
  const std::function<void()> routine = entry->routine;
  if (routine) routine();
}

}  // namespace fendrel::ui
