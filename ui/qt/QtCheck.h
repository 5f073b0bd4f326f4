/*
 * Wraps check boxes and option buttons behind a checked state and one click handler, which runs on
 * the user's clicks and not on SetChecked.
 */
#pragma once

#include <functional>

#include "ui/qt/QtControl.h"

class QAbstractButton;
class QRadioButton;

namespace fendrel::qt {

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
  // Clearing the selected option works here too and leaves its group with none selected.
  void SetChecked(bool checked) override;
};

}  // namespace fendrel::qt
