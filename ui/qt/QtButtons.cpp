#include "ui/qt/QtButtons.h"

#include <QAbstractButton>
#include <QIcon>
#include <QRadioButton>

#include "ui/qt/EnterClicksButtons.h"
#include "ui/qt/PictureFile.h"

namespace fendrel::qt {

// clicked() comes from the user only: mouse, Space or Enter; never from code.

QtButton::QtButton(QAbstractButton* button) : QtControl(button), button_(button) {
  LetEnterClick(button_);
  QObject::connect(button_, &QAbstractButton::clicked, button_, [this] {
    if (on_click_) on_click_();
  });
}

void QtPictureButton::SetArt(const QPixmap& picture) {
  picture_ = picture;
  button_->setIcon(QIcon(picture));
  button_->setIconSize(picture.size());
}

// A file that holds no picture keeps the one shown.
bool QtPictureButton::LoadPicture(const std::string& path) {
  const QPixmap picture = LoadPictureFile(path);
  if (picture.isNull()) return false;
  picture_ = picture;
  button_->setIcon(QIcon(picture));
  button_->setIconSize(picture.size().boundedTo(button_->size() - QSize(4, 4)));
  return true;
}

void QtPictureButton::ClearPicture() {
  picture_ = QPixmap();
  button_->setIcon(QIcon());
}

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
