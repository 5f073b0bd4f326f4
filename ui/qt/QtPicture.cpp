/*
 * Shows a pixmap in a label, with art handed over and pictures loaded from a file both passing
 * through Show.
 */
#include "ui/qt/QtPicture.h"

#include <QLabel>

#include "ui/qt/PictureFile.h"

namespace fendrel::qt {

QtPicture::QtPicture(QLabel* label, Fit fit) : QtControl(label), label_(label), fit_(fit) {
  label_->setScaledContents(fit_ == Fit::PictureToBox);
}

void QtPicture::SetArt(const QPixmap& picture) { Show(picture); }

// A file that holds no picture keeps the one shown.
bool QtPicture::LoadPicture(const std::string& path) {
  const QPixmap picture = LoadPictureFile(path);
  if (picture.isNull()) return false;
  Show(picture);
  return true;
}

void QtPicture::ClearPicture() { label_->clear(); }

// Asks the label itself, so there is no separate flag to keep in step with Show and ClearPicture.
bool QtPicture::HasPicture() const { return !label_->pixmap().isNull(); }

void QtPicture::Show(const QPixmap& picture) {
  label_->setPixmap(picture);
  if (fit_ == Fit::BoxToPicture) label_->resize(picture.size());
}

}  // namespace fendrel::qt
