/*
 * Keeps a see-through widget over a control and shows it only while the control is visible and has
 * the focus. The event filter calls Follow when the control's focus, place, visibility or stacking
 * changes; Follow fits and raises the outline, and the paint event draws the line.
 */
#include "ui/qt/FocusOutline.h"

#include <QEvent>
#include <QPainter>

namespace fendrel::qt {

// A sibling of the control, not its child, so that Follow can use the control's geometry()
// unchanged.
FocusOutline::FocusOutline(QWidget* control) : QWidget(control->parentWidget()), control_(control) {
  setObjectName(control->objectName() + QStringLiteral("_focus"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  control->installEventFilter(this);
  Follow();
}

bool FocusOutline::eventFilter(QObject* watched, QEvent* event) {
  if (watched == control_) {
    switch (event->type()) {
      case QEvent::FocusIn:
      case QEvent::FocusOut:
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::EnabledChange:
      case QEvent::ZOrderChange:
        Follow();
        break;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void FocusOutline::Follow() {
  // Null once the control is destroyed, which can happen before the shared parent deletes the
  // outline.
  if (!control_) return;
  const bool shown = control_->hasFocus() && control_->isVisible();
  if (!shown) {
    hide();
    return;
  }
  setGeometry(control_->geometry());
  show();
  raise();
}

void FocusOutline::paintEvent(QPaintEvent*) {
  if (!control_) return;
  QPainter painter(this);
  painter.setPen(control_->palette().color(QPalette::Text));
  // One pixel in: a control placed partly outside the window keeps the line.
  painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

}  // namespace fendrel::qt
