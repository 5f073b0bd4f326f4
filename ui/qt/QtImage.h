#pragma once

#include <QPixmap>
#include <string>

#include "ui/qt/QtControl.h"

class QLabel;

namespace fendrel::qt {

// A picture box: either it takes the size of its picture, or it stretches
// the picture to its own size.
class QtImage : public QtControl, public ui::Image {
 public:
  enum class Fit { BoxToPicture, PictureToBox };
  QtImage(QLabel* label, Fit fit);

  void SetArt(const QPixmap& picture);

  bool LoadPicture(const std::string& path) override;
  void ClearPicture() override;
  bool HasPicture() const override;

 private:
  void Show(const QPixmap& picture);

  QLabel* label_;
  Fit fit_;
};

}  // namespace fendrel::qt
