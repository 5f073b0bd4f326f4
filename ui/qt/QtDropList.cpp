#include "ui/qt/QtDropList.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "ui/controls/ColumnOrder.h"
#include "ui/qt/QtComboBox.h"
#include "ui/qt/TextOrder.h"

namespace fendrel::qt {

namespace {
QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }
}  // namespace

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
  for (int i = 0; i < combo_->count(); ++i) lines.push_back(ComboLine(combo_, i));
  const std::size_t at = ui::SortedPosition(lines, line, CollatedOrder);

  const QSignalBlocker blocker(combo_);
  const bool none = combo_->currentIndex() < 0;
  combo_->insertItem(static_cast<int>(at), FromUtf8(line));
  // The toolkit selects the first line of a list that was empty; ours does not.
  if (none) combo_->setCurrentIndex(-1);
}

// Each line goes where Add would put it, found among the lines held here
// rather than read back from the box for each; the box is drawn once.
void QtDropList::AddLines(const std::vector<std::string>& lines) {
  std::vector<std::string> held;
  held.reserve(static_cast<std::size_t>(combo_->count()) + lines.size());
  for (int i = 0; i < combo_->count(); ++i) held.push_back(ComboLine(combo_, i));

  const QSignalBlocker blocker(combo_);
  const bool none = combo_->currentIndex() < 0;
  combo_->setUpdatesEnabled(false);
  for (const std::string& line : lines) {
    const std::size_t at = ui::SortedPosition(held, line, CollatedOrder);
    held.insert(held.begin() + static_cast<std::ptrdiff_t>(at), line);
    combo_->insertItem(static_cast<int>(at), FromUtf8(line));
  }
  if (none) combo_->setCurrentIndex(-1);
  combo_->setUpdatesEnabled(true);
}

int QtDropList::Count() const { return combo_->count(); }

std::string QtDropList::Line(int index) const { return ComboLine(combo_, index); }

int QtDropList::Current() const { return combo_->currentIndex(); }

void QtDropList::SetCurrent(int index) {
  const QSignalBlocker blocker(combo_);
  combo_->setCurrentIndex(index >= 0 && index < combo_->count() ? index : -1);
}

}  // namespace fendrel::qt
