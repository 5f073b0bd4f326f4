#include "ui/common/ActivationTracker.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>

namespace fendrel {

namespace {

// The widget whose top-level window is `window`, if the program made it.
QWidget* WidgetOf(QWindow* window) {
  if (window == nullptr) return nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->windowHandle() == window) return widget;
  }
  return nullptr;
}

// Message boxes, file dialogs, list pop-ups and tool tips come and go over a
// window without making it lose its place as the program's active window.
bool IsPassing(const QWidget* widget) {
  if (qobject_cast<const QDialog*>(widget) != nullptr) return true;
  const Qt::WindowType type = widget->windowType();
  return type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen;
}

// The shown, enabled window that `owner` owns, directly or through a
// disabled window between them; null when there is none.
QWidget* EnabledOwnedBy(const QWidget* owner) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    const QWindow* handle = widget->windowHandle();
    if (widget == owner || handle == nullptr || !widget->isVisible() || IsPassing(widget) ||
        handle->transientParent() != owner->windowHandle()) {
      continue;
    }
    return widget->isEnabled() ? widget : EnabledOwnedBy(widget);
  }
  return nullptr;
}

}  // namespace

ActivationTracker::ActivationTracker(QObject* parent) : QObject(parent) {
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
          &ActivationTracker::OnFocusWindowChanged);
}

void ActivationTracker::Register(QWidget* window, std::function<void()> routine, bool ran_now) {
  auto found = std::find_if(entries_.begin(), entries_.end(),
                            [window](const Entry& e) { return e.window == window; });
  if (found == entries_.end()) {
    entries_.push_back({window, nullptr, false});
    found = entries_.end() - 1;
  }
  found->routine = std::move(routine);
  if (ran_now) {
    found->activated_once = true;
    last_active_ = window;
    seen_any_ = true;
  }
}

void ActivationTracker::Unregister(QWidget* window) {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [window](const Entry& e) { return e.window == window; }),
                 entries_.end());
  if (last_active_ == window) last_active_ = nullptr;
}

void ActivationTracker::FocusGiven(QWidget* window) {
  if (window->windowHandle() != nullptr &&
      QGuiApplication::focusWindow() == window->windowHandle()) {
    Activated(window);
  }
}

void ActivationTracker::OnFocusWindowChanged() {
  // No focus window: another application is active, or the window is hiding.
  QWidget* widget = WidgetOf(QGuiApplication::focusWindow());
  if (widget == nullptr || IsPassing(widget)) return;
  Activated(widget);
}

void ActivationTracker::Activated(QWidget* widget) {
  if (!widget->isEnabled()) {
    if (QWidget* above = EnabledOwnedBy(widget)) {
      // A window manager may have minimized it: with no task bar the user
      // would have no other way back to it.
      above->setWindowState(above->windowState() & ~Qt::WindowMinimized);
      above->raise();
      above->activateWindow();
    }
    return;
  }
  // A last active window that is gone (the setup window destroyed by its close
  // command) was another window all the same.
  QWidget* previous = last_active_;
  const bool seen_before = seen_any_;
  seen_any_ = true;
  last_active_ = widget;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].window != widget) continue;
    const bool first = !entries_[i].activated_once;
    entries_[i].activated_once = true;
    if (first || (seen_before && previous != widget)) {
      // Copied: the routine may register or unregister windows.
      std::function<void()> routine = entries_[i].routine;
      if (routine) routine();
    }
    return;
  }
}

}  // namespace fendrel
