/*
 * Forwards the common control operations to the wrapped widget, and lets EventHook hand one
 * object's events to a callback.
 */
#include "ui/qt/QtControl.h"

#include <QWidget>

namespace fendrel::qt {

void QtControl::SetVisible(bool visible) { widget_->setVisible(visible); }

// Hidden by the program, not merely inside a window that is not shown yet.
bool QtControl::IsVisible() const {
  return !(widget_->isHidden() && widget_->testAttribute(Qt::WA_WState_ExplicitShowHide));
}

void QtControl::SetEnabled(bool enabled) { widget_->setEnabled(enabled); }

// Reads the widget's own disabled mark, so a control inside a disabled parent still counts as
// enabled.
bool QtControl::IsEnabled() const { return !widget_->testAttribute(Qt::WA_ForceDisabled); }

void QtControl::Focus() { widget_->setFocus(); }

bool QtControl::HasFocus() const { return widget_->hasFocus(); }

void QtControl::SendToBack() { widget_->lower(); }

EventHook::EventHook(QObject* watched, Filter filter)
    : QObject(watched), watched_(watched), filter_(std::move(filter)) {
  watched_->installEventFilter(this);
}

bool EventHook::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watched_) filter_(event);
  // False lets the event go on to the object, whatever the filter did.
  return false;
}

}  // namespace fendrel::qt
