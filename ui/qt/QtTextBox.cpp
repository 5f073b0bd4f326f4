/*
 * Wraps a line edit, which holds the text itself.
 */
#include "ui/qt/QtTextBox.h"

#include <QLineEdit>
#include <limits>

namespace fendrel::qt {

QtTextBox::QtTextBox(QLineEdit* edit) : QtControl(edit), edit_(edit) {
  // QLineEdit stops at 32767 characters by default and would cut longer text.
  edit_->setMaxLength(std::numeric_limits<int>::max());
}

std::string QtTextBox::Text() const { return edit_->text().toStdString(); }

void QtTextBox::SetText(const std::string& text) { edit_->setText(QString::fromStdString(text)); }

}  // namespace fendrel::qt
