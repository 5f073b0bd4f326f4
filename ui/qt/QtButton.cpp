#include "ui/qt/QtButton.h"

#include <QAbstractButton>

#include "ui/qt/EnterClicksButtons.h"

namespace fendrel::qt {

// clicked() comes from the user only: mouse, Space or Enter; never from code.

QtButton::QtButton(QAbstractButton* button) : QtControl(button), button_(button) {
  LetEnterClick(button_);
  QObject::connect(button_, &QAbstractButton::clicked, button_, [this] {
    if (on_click_) on_click_();
  });
}

}  // namespace fendrel::qt
