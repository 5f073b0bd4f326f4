#pragma once

#include <QPixmap>
#include <string>

#include "ui/qt/QtButton.h"

namespace fendrel::qt {

// A button that shows a picture instead of a caption.
class QtPictureButton : public QtButton, public ui::PictureButton {
 public:
  using QtButton::QtButton;

  // The picture at its own size, as drawn for the button.
  void SetArt(const QPixmap& picture);

  bool LoadPicture(const std::string& path) override;
  void ClearPicture() override;
  bool HasPicture() const override { return !picture_.isNull(); }
  void SetAccessibleName(const std::string& name) override;

 private:
  QPixmap picture_;
};

}  // namespace fendrel::qt
