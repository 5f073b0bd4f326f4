/*
 * Shows a pixmap in a label; the fit given at construction decides whether the label scales the
 * picture or takes its size.
 */
#include "ui/qt/QtImage.h"

#include <QLabel>

#include "ui/qt/PictureFile.h"

namespace fendrel::qt {

QtImage::QtImage(QLabel* label, Fit fit) : QtControl(label), label_(label), fit_(fit) {
  label_->setScaledContents(fit_ == Fit::PictureToBox);
}

void QtImage::SetArt(const QPixmap& picture) { Show(picture); }

// A file that holds no picture keeps the one shown.
bool QtImage::LoadPicture(const std::string& path) {
  const QPixmap picture = LoadPictureFile(path);
  if (picture.isNull()) return false;
  Show(picture);
  return true;
}

void QtImage::ClearPicture() { label_->clear(); }

bool QtImage::HasPicture() const { return !label_->pixmap().isNull(); }

void QtImage::Show(const QPixmap& picture) {
  label_->setPixmap(picture);
  // Widget sizes are device-independent: a 200 by 100 pixmap with a pixel ratio of 2 makes the
  // label 100 by 50.
  if (fit_ == Fit::BoxToPicture) label_->resize(picture.deviceIndependentSize().toSize());
}

}  // namespace fendrel::qt
