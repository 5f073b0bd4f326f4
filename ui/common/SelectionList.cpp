/*
 * Wraps a combo box so that one handler serves choices by the user and selections made in code. Qt
 * emits activated for user actions only, so Select sets the index and then calls RunHandler
 * itself. The lines and the current index live in the box alone.
 */
#include "ui/common/SelectionList.h"

#include <QSignalBlocker>
#include <algorithm>

#include "ui/common/TextOrder.h"

namespace fendrel {

bool ListOrderLess(const QString& a, const QString& b) { return CompareTexts(a, b) < 0; }

SelectionList::SelectionList(QComboBox* combo, Order order)
    : QObject(combo), combo_(combo), order_(order) {
  // The user's choice arrives here; changes made from code never do.
  connect(combo, &QComboBox::activated, this, [this](int) { RunHandler(); });
}

void SelectionList::Clear() {
  const QSignalBlocker blocker(combo_);
  combo_->clear();
}

void SelectionList::Fill(const std::vector<std::string>& lines) {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines) texts << QString::fromStdString(line);
  // Sorts only the new lines: addItems appends them, so the whole list is in order only if it was
  // empty before.
  if (order_ == Order::Sorted) std::stable_sort(texts.begin(), texts.end(), ListOrderLess);

  const QSignalBlocker blocker(combo_);
  combo_->addItems(texts);
  // The toolkit selects the first line of a list that was empty; ours does not.
  combo_->setCurrentIndex(-1);
}

void SelectionList::Select(int index) {
  if (index < 0 || index >= combo_->count()) return;
  {
    // The block ends with this scope, so the handler finds the box's signals as they were before
    // the call.
    const QSignalBlocker blocker(combo_);
    combo_->setCurrentIndex(index);
  }
  RunHandler();
}

bool SelectionList::SelectText(const QString& text) {
  // With "a", "b", "a" in the list, a search for "a" picks index 2.
  for (int i = combo_->count() - 1; i >= 0; --i) {
    if (combo_->itemText(i) == text) {
      Select(i);
      return true;
    }
  }
  return false;
}

int SelectionList::Count() const { return combo_->count(); }

int SelectionList::SelectedIndex() const { return combo_->currentIndex(); }

QString SelectionList::SelectedText() const {
  const int index = combo_->currentIndex();
  return index < 0 ? QString() : combo_->itemText(index);
}

QStringList SelectionList::Lines() const {
  QStringList lines;
  for (int i = 0; i < combo_->count(); ++i) lines << combo_->itemText(i);
  return lines;
}

void SelectionList::RunHandler() {
  if (handler_) handler_();
}

}  // namespace fendrel
