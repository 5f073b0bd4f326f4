#include "ui/qt/QtKeywordBox.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include "ui/qt/QtComboBox.h"

namespace fendrel::qt {

namespace {
QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }
}  // namespace

QtKeywordBox::QtKeywordBox(QComboBox* combo) : QtControl(combo), combo_(combo) {
  combo_->setEditable(true);
  combo_->setInsertPolicy(QComboBox::NoInsert);
  // Completing from the list would change what the user typed.
  combo_->setCompleter(nullptr);
  combo_->setDuplicatesEnabled(true);
  // Without a placeholder the box would take its first line whenever lines
  // come into an empty list, and lay that line out in the edit field only to
  // have it cleared: the field keeps what the user typed. An editable box
  // never draws its placeholder.
  combo_->setPlaceholderText(QStringLiteral(" "));
  // The combo is the focus widget of its edit field: a real key press reaches
  // it once, and so does a press sent to the edit field, which passes it up.
  new EventHook(combo_, [this](QEvent* event) {
    if (event->type() != QEvent::KeyPress || !on_enter_) return;
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers held =
        key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && held == 0) on_enter_();
  });
}

std::string QtKeywordBox::Text() const { return combo_->lineEdit()->text().toStdString(); }

void QtKeywordBox::SetText(const std::string& text) { combo_->lineEdit()->setText(FromUtf8(text)); }

void QtKeywordBox::SetItems(const std::vector<std::string>& items) {
  QLineEdit* edit = combo_->lineEdit();
  const QString text = edit->text();
  const int cursor = edit->cursorPosition();

  QStringList lines;
  for (const std::string& item : items) lines << FromUtf8(item);
  const QSignalBlocker blocker(combo_);
  combo_->clear();
  combo_->addItems(lines);
  combo_->setCurrentIndex(-1);
  edit->setText(text);
  edit->setCursorPosition(cursor);
}

std::vector<std::string> QtKeywordBox::Items() const {
  std::vector<std::string> items;
  for (int i = 0; i < combo_->count(); ++i) items.push_back(ComboLine(combo_, i));
  return items;
}

}  // namespace fendrel::qt
