#include "ui/qt/QtCheck.h"

#include <QAbstractButton>
#include <QRadioButton>

namespace fendrel::qt {

// clicked() comes from the user only, never from code.

QtCheckBox::QtCheckBox(QAbstractButton* button) : QtControl(button), button_(button) {
  QObject::connect(button_, &QAbstractButton::clicked, button_, [this] {
    if (on_click_) on_click_();
  });
}

bool QtCheckBox::Checked() const { return button_->isChecked(); }

void QtCheckBox::SetChecked(bool checked) { button_->setChecked(checked); }

QtOptionButton::QtOptionButton(QRadioButton* button) : QtCheckBox(button) {}

void QtOptionButton::SetChecked(bool checked) {
  // An exclusive button refuses to be unselected, which leaves its group
  // with none selected: the exclusion is lifted for the moment.
  const bool exclusive = button_->autoExclusive();
  if (!checked) button_->setAutoExclusive(false);
  button_->setChecked(checked);
  button_->setAutoExclusive(exclusive);
}

}  // namespace fendrel::qt
