#include "ui/qt/QtComboBoxes.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include "ui/controls/ColumnOrder.h"
#include "ui/qt/TextOrder.h"

namespace fendrel::qt {

namespace {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

std::string LineOf(const QComboBox* combo, int index) {
  return index >= 0 && index < combo->count() ? combo->itemText(index).toStdString()
                                              : std::string();
}

}  // namespace

// --- QtDropList --------------------------------------------------------------

QtDropList::QtDropList(QComboBox* combo) : QtControl(combo), combo_(combo) {
  // activated() is the user's choice; changes made from code never emit it.
  QObject::connect(combo_, &QComboBox::activated, combo_, [this](int) {
    if (on_choice_) on_choice_();
  });
}

void QtDropList::Clear() {
  const QSignalBlocker blocker(combo_);
  combo_->clear();
}

void QtDropList::Add(const std::string& line) {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(combo_->count()));
  for (int i = 0; i < combo_->count(); ++i) lines.push_back(LineOf(combo_, i));
  const std::size_t at = ui::SortedPosition(lines, line, CollatedOrder);

  const QSignalBlocker blocker(combo_);
  const bool none = combo_->currentIndex() < 0;
  combo_->insertItem(static_cast<int>(at), FromUtf8(line));
  // The toolkit selects the first line of a list that was empty; ours does not.
  if (none) combo_->setCurrentIndex(-1);
}

int QtDropList::Count() const { return combo_->count(); }

std::string QtDropList::Line(int index) const { return LineOf(combo_, index); }

int QtDropList::Current() const { return combo_->currentIndex(); }

void QtDropList::SetCurrent(int index) {
  const QSignalBlocker blocker(combo_);
  combo_->setCurrentIndex(index >= 0 && index < combo_->count() ? index : -1);
}

// --- QtKeywordBox ------------------------------------------------------------

QtKeywordBox::QtKeywordBox(QComboBox* combo) : QtControl(combo), combo_(combo) {
  combo_->setEditable(true);
  combo_->setInsertPolicy(QComboBox::NoInsert);
  // Completing from the list would change what the user typed.
  combo_->setCompleter(nullptr);
  combo_->setDuplicatesEnabled(true);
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
  for (int i = 0; i < combo_->count(); ++i) items.push_back(LineOf(combo_, i));
  return items;
}

// --- QtChoiceBox -------------------------------------------------------------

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

std::string QtChoiceBox::Line(int index) const { return LineOf(combo_, index); }

std::string QtChoiceBox::Text() const { return combo_->currentText().toStdString(); }

void QtChoiceBox::SetText(const std::string& text) {
  const QSignalBlocker blocker(combo_);
  const QString shown = FromUtf8(text);
  // The arrow keys then move on from the line shown.
  combo_->setCurrentIndex(combo_->findText(shown));
  combo_->setEditText(shown);
}

}  // namespace fendrel::qt
