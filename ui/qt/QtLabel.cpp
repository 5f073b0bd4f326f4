/*
 * Reads and writes the label's text directly, converting between UTF-8 strings and QString on each
 * call.
 */
#include "ui/qt/QtLabel.h"

#include <QLabel>

namespace fendrel::qt {

QtLabel::QtLabel(QLabel* label) : QtControl(label), label_(label) {}

std::string QtLabel::Text() const { return label_->text().toStdString(); }

void QtLabel::SetText(const std::string& text) { label_->setText(QString::fromStdString(text)); }

}  // namespace fendrel::qt
