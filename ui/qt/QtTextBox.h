/*
 * Adapts a QLineEdit to the ui::TextBox interface, adding only a typed pointer to the base class's
 * state.
 */
#pragma once

#include <string>

#include "ui/qt/QtControl.h"

class QLineEdit;

namespace fendrel::qt {

class QtTextBox : public QtControl, public ui::TextBox {
 public:
  explicit QtTextBox(QLineEdit* edit);
  std::string Text() const override;
  void SetText(const std::string& text) override;

 private:
  QLineEdit* edit_;
};

}  // namespace fendrel::qt
