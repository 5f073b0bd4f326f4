#include "ui/main/KeywordBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringList>

namespace fendrel {

KeywordBox::KeywordBox(QComboBox* combo) : QObject(combo), combo_(combo) {
  combo_->setEditable(true);
  combo_->setInsertPolicy(QComboBox::NoInsert);
  // Completing from the list would change what the user typed.
  combo_->setCompleter(nullptr);
  combo_->setDuplicatesEnabled(true);
  // The combo is the focus widget of its edit field: a real key press reaches
  // it once, and so does a press sent to the edit field, which passes it up.
  combo_->installEventFilter(this);
}

void KeywordBox::ShowHistory(const std::vector<std::string>& items) {
  QLineEdit* edit = combo_->lineEdit();
  const QString text = edit->text();
  const int cursor = edit->cursorPosition();

  QStringList lines;
  for (const std::string& item : items) lines << QString::fromStdString(item);
  const QSignalBlocker blocker(combo_);
  combo_->clear();
  combo_->addItems(lines);
  combo_->setCurrentIndex(-1);
  edit->setText(text);
  edit->setCursorPosition(cursor);
}

std::string KeywordBox::Text() const { return combo_->lineEdit()->text().toStdString(); }

bool KeywordBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == combo_ && event->type() == QEvent::KeyPress && on_enter_) {
    const auto* press = static_cast<QKeyEvent*>(event);
    const int key = press->key();
    // Plain Enter, of the main keys or the keypad; with Ctrl or Shift it is
    // another key.
    const bool plain = (press->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && plain) on_enter_();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace fendrel
