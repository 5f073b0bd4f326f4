/*
 * Tells a handler which declared control lies under the pointer. Watch puts one event filter on
 * the window and the widgets below it; enter and move events from any of them give ReportAt a
 * global position, from which it finds the name and drops repeats.
 */
#include "ui/qt/HoverTip.h"

#include <QChildEvent>
#include <QEnterEvent>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace fendrel::qt {

HoverTip::HoverTip(QWidget* window, QSet<QString> control_names)
    : QObject(window), window_(window), names_(std::move(control_names)) {
  Watch(window_);
}

// Mouse tracking everywhere, so moves over a control reach the filter even
// when the control itself takes no mouse input (disabled ones included).
void HoverTip::Watch(QWidget* widget) {
  widget->installEventFilter(this);
  widget->setMouseTracking(true);
  for (QObject* child : widget->children()) {
    if (child->isWidgetType()) Watch(static_cast<QWidget*>(child));
  }
}

bool HoverTip::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    // Widgets added after the constructor ran are taken in here, with the children they have by
    // then.
    case QEvent::ChildAdded: {
      QObject* child = static_cast<QChildEvent*>(event)->child();
      if (child->isWidgetType()) Watch(static_cast<QWidget*>(child));
      break;
    }
    case QEvent::Enter:
      ReportAt(static_cast<QEnterEvent*>(event)->globalPosition().toPoint());
      break;
    case QEvent::MouseMove:
      ReportAt(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void HoverTip::ReportAt(const QPoint& global_pos) {
  if (!window_->isVisible()) return;
  const QPoint local = window_->mapFromGlobal(global_pos);
  if (!window_->rect().contains(local)) return;

  QString name = window_->objectName();
  // Climbs from the innermost child, so a declared label inside a declared frame is reported as
  // the label.
  for (QWidget* w = window_->childAt(local); w != nullptr && w != window_; w = w->parentWidget()) {
    if (names_.contains(w->objectName())) {
      name = w->objectName();
      break;
    }
  }
  if (name == last_) return;
  // Remembered even with no handler set: one set later hears nothing until the name changes again.
  last_ = name;
  if (report_) report_(name.toStdString());
}

}  // namespace fendrel::qt
