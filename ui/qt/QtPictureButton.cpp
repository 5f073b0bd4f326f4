/*
 * Puts a picture on a button as its icon and keeps a copy in picture_, which HasPicture consults.
 */
#include "ui/qt/QtPictureButton.h"

#include <QAbstractButton>
#include <QIcon>

#include "ui/qt/PictureFile.h"

namespace fendrel::qt {

void QtPictureButton::SetArt(const QPixmap& picture) {
  picture_ = picture;
  button_->setIcon(QIcon(picture));
  button_->setIconSize(picture.deviceIndependentSize().toSize());
}

// A file that holds no picture keeps the one shown.
bool QtPictureButton::LoadPicture(const std::string& path) {
  const QPixmap picture = LoadPictureFile(path);
  if (picture.isNull()) return false;
  picture_ = picture;
  button_->setIcon(QIcon(picture));
  // Width and height are capped separately, 4 pixels below the button's own: a 64 by 20 picture on
  // a 40 by 40 button gets an icon size of 36 by 20.
  button_->setIconSize(
      picture.deviceIndependentSize().toSize().boundedTo(button_->size() - QSize(4, 4)));
  return true;
}

void QtPictureButton::ClearPicture() {
  picture_ = QPixmap();
  button_->setIcon(QIcon());
}

void QtPictureButton::SetAccessibleName(const std::string& name) {
  button_->setAccessibleName(QString::fromStdString(name));
}

}  // namespace fendrel::qt
