#include "ui/qt/QtChoiceBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "ui/qt/QtComboBox.h"

namespace fendrel::qt {

namespace {
QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }
}  // namespace

QtChoiceBox::QtChoiceBox(QComboBox* combo) : QtControl(combo), combo_(combo) {
  // The combo takes a typed text that equals a line, at Enter or when the
  // focus leaves, for a choice of that line. Connected around the combo's own
  // reaction to the end of typing, these mark that moment so that only picks
  // from the list count.
  auto* edit = new QLineEdit(combo_);
  QObject::connect(edit, &QLineEdit::editingFinished, combo_, [this] { typing_ended_ = true; });
  combo_->setLineEdit(edit);
  QObject::connect(edit, &QLineEdit::editingFinished, combo_, [this] { typing_ended_ = false; });
  combo_->setInsertPolicy(QComboBox::NoInsert);
  combo_->setCompleter(nullptr);  // typed text stays as typed
  QObject::connect(combo_, &QComboBox::activated, combo_, [this](int) {
    if (!typing_ended_ && on_choice_) on_choice_();
  });
}

void QtChoiceBox::Clear() {
  const QSignalBlocker blocker(combo_);
  const QString text = combo_->currentText();
  combo_->clear();
  combo_->setEditText(text);
}

void QtChoiceBox::Add(const std::string& line) {
  const QSignalBlocker blocker(combo_);
  const QString text = combo_->currentText();
  const bool none = combo_->currentIndex() < 0;
  combo_->addItem(FromUtf8(line));
  if (none) combo_->setCurrentIndex(-1);
  combo_->setEditText(text);
}

int QtChoiceBox::Count() const { return combo_->count(); }

std::string QtChoiceBox::Line(int index) const { return ComboLine(combo_, index); }

std::string QtChoiceBox::Text() const { return combo_->currentText().toStdString(); }

void QtChoiceBox::SetText(const std::string& text) {
  const QSignalBlocker blocker(combo_);
  const QString shown = FromUtf8(text);
  // The arrow keys then move on from the line shown.
  combo_->setCurrentIndex(combo_->findText(shown));
  combo_->setEditText(shown);
}

}  // namespace fendrel::qt
