#pragma once

#include <QPixmap>
#include <functional>
#include <string>

#include "ui/qt/QtControl.h"

class QAbstractButton;
class QRadioButton;

namespace fendrel::qt {

class QtButton : public QtControl, public virtual ui::Button {
 public:
  explicit QtButton(QAbstractButton* button);
  void OnClick(std::function<void()> handler) override { on_click_ = std::move(handler); }

 protected:
  QAbstractButton* button_;

 private:
  std::function<void()> on_click_;
};

// A button that shows a picture instead of a caption.
class QtPictureButton : public QtButton, public ui::PictureButton {
 public:
  using QtButton::QtButton;

  // The picture at its own size, as drawn for the button.
  void SetArt(const QPixmap& picture);

  bool LoadPicture(const std::string& path) override;
  void ClearPicture() override;
  bool HasPicture() const override { return !picture_.isNull(); }

 private:
  QPixmap picture_;
};

class QtCheckBox : public QtControl, public virtual ui::CheckBox {
 public:
  explicit QtCheckBox(QAbstractButton* button);
  bool Checked() const override;
  void SetChecked(bool checked) override;
  void OnClick(std::function<void()> handler) override { on_click_ = std::move(handler); }

 protected:
  QAbstractButton* button_;

 private:
  std::function<void()> on_click_;
};

// Exclusive with the option buttons of its container.
class QtOptionButton : public QtCheckBox, public ui::OptionButton {
 public:
  explicit QtOptionButton(QRadioButton* button);
  void SetChecked(bool checked) override;
};

}  // namespace fendrel::qt
