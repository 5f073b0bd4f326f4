/*
 * Turns a press of Return or the keypad's Enter on a button into a click, through an event filter
 * that is the button's child and goes with it.
 */
#include "ui/qt/EnterClicksButtons.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace fendrel::qt {

namespace {

// Owned by the button it watches.
class EnterClicks : public QObject {
 public:
  explicit EnterClicks(QAbstractButton* button) : QObject(button), button_(button) {
    button_->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != button_ || event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    // A disabled or hidden button leaves the key to its usual handling instead of swallowing it.
    if (!button_->isEnabled() || !button_->isVisible()) return false;
    button_->click();
    return true;
  }

 private:
  QAbstractButton* button_;
};

}  // namespace

void LetEnterClick(QAbstractButton* button) { new EnterClicks(button); }

}  // namespace fendrel::qt
