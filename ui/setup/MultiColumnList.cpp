/*
 * Shows rows of tab-separated text and keeps them in order by inserting each at its place, not by
 * sorting the finished list. AddRow asks RowBefore, which goes through the key columns and lets
 * CompareCells decide each pair of cells. Changing the order therefore means setting the keys,
 * clearing and adding the rows again. A flag shared by Clear, AddRow and SelectRow keeps selection
 * changes made from code from being reported as the user's.
 */
#include "ui/setup/MultiColumnList.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <numeric>

#include "ui/common/TextOrder.h"

namespace fendrel {

namespace {

// A whole decimal number and nothing else ("12", "-3"); blanks make it text.
bool AsNumber(const QString& text, qlonglong& value) {
  static const QRegularExpression whole(QStringLiteral("^-?[0-9]+$"));
  if (!whole.match(text).hasMatch()) return false;
  // Digits alone are not enough: a number too large for 64 bits fails here and is ordered as text.
  bool ok = false;
  value = text.toLongLong(&ok);
  return ok;
}

}  // namespace

int CompareCells(const QString& a, const QString& b) {
  qlonglong x = 0;
  qlonglong y = 0;
  const bool a_number = AsNumber(a, x);
  const bool b_number = AsNumber(b, y);
  // Different texts of equal value, such as "7" and "07", fall through to the text comparison, so
  // they still get a fixed order.
  if (a_number && b_number && x != y) return x < y ? -1 : 1;
  // Numbers before texts, so that "9" < "10" < "1a" holds with no way back.
  if (a_number != b_number) return a_number ? -1 : 1;
  return CompareTexts(a, b);
}

MultiColumnList::MultiColumnList(const QStringList& headers, QWidget* parent)
    : QTreeWidget(parent) {
  setColumnCount(static_cast<int>(headers.size()));
  setHeaderLabels(headers);
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSortingEnabled(false);  // the list orders rows itself as they are added
  header()->setSectionsClickable(true);
  header()->setSectionsMovable(false);
  header()->setStretchLastSection(true);

  connect(header(), &QHeaderView::sectionClicked, this,
          [this](int column) { emit HeaderClicked(column); });
  // An emptied selection gives row -1 and is not reported either, so receivers get a valid row
  // number.
  connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
    if (from_code_) return;
    const int row = SelectedRow();
    if (row >= 0) emit RowSelected(row);
  });
  connect(this, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* item, int) { emit RowDoubleClicked(indexOfTopLevelItem(item)); });
}

// Only the rows go; colour, key order, sorting and column ratios stay for the next filling.
void MultiColumnList::Clear() {
  from_code_ = true;
  clear();
  from_code_ = false;
}

void MultiColumnList::SetRowColor(const QColor& color) { row_color_ = color; }

// Missing cells become empty and surplus ones are dropped: "a", tab, "b" in a three-column list
// gives "a", "b" and "".
void MultiColumnList::AddRow(const QString& tab_separated) {
  QStringList cells = tab_separated.split(QLatin1Char('\t'));
  while (cells.size() < columnCount()) cells.append(QString());
  auto* item = new QTreeWidgetItem(cells.mid(0, columnCount()));
  if (row_color_.isValid()) {
    for (int c = 0; c < columnCount(); ++c) item->setForeground(c, row_color_);
  }
  int at = topLevelItemCount();
  if (sorted_) {
    // After every row that does not come later: equal rows keep the order of adding.
    at = 0;
    // With column 0 as the key and rows 2, 10, 10, a new 9 stops at index 1, and a new 10 passes
    // all three and lands at index 3. This relies on the rows present already being in key order.
    while (at < topLevelItemCount()) {
      QStringList existing;
      for (int c = 0; c < columnCount(); ++c) existing.append(topLevelItem(at)->text(c));
      if (RowBefore(cells, existing)) break;
      ++at;
    }
  }
  from_code_ = true;
  insertTopLevelItem(at, item);
  from_code_ = false;
}

// The first key column that differs decides, and column numbers the rows lack are skipped. Equal
// rows, or an empty key order, give false, which sends a new row to the end of its equals.
bool MultiColumnList::RowBefore(const QStringList& a, const QStringList& b) const {
  for (int column : key_order_) {
    if (column < 0 || column >= a.size() || column >= b.size()) continue;
    const int order = CompareCells(a[column], b[column]);
    if (order != 0) return order < 0;
  }
  return false;
}

void MultiColumnList::SetSorted(bool on) { sorted_ = on; }

// Takes effect for rows added later; those already shown do not move. Parts that are not numbers
// are dropped, so "2,x,0" is kept as 2, 0 and KeyOrder returns "2,0".
void MultiColumnList::SetKeyOrder(const QString& columns) {
  key_order_.clear();
  for (const QString& part : columns.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    bool ok = false;
    const int column = part.trimmed().toInt(&ok);
    if (ok) key_order_.push_back(column);
  }
}

QString MultiColumnList::KeyOrder() const {
  QStringList parts;
  for (int column : key_order_) parts.append(QString::number(column));
  return parts.join(QLatin1Char(','));
}

int MultiColumnList::RowCount() const { return topLevelItemCount(); }

QString MultiColumnList::Text(int row, int column) const {
  const QTreeWidgetItem* item = topLevelItem(row);
  return item ? item->text(column) : QString();
}

int MultiColumnList::SelectedRow() const {
  const QList<QTreeWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? -1 : indexOfTopLevelItem(selected.first());
}

// A row number out of range leaves the selection as it was.
void MultiColumnList::SelectRow(int row) {
  QTreeWidgetItem* item = topLevelItem(row);
  if (!item) return;
  from_code_ = true;
  setCurrentItem(item);
  item->setSelected(true);
  scrollToItem(item);
  from_code_ = false;
}

void MultiColumnList::SetColumnRatios(std::vector<int> ratios) {
  ratios_ = std::move(ratios);
  FitColumns();
}

void MultiColumnList::resizeEvent(QResizeEvent* event) {
  QTreeWidget::resizeEvent(event);
  FitColumns();
}

void MultiColumnList::FitColumns() {
  const int sum = std::accumulate(ratios_.begin(), ratios_.end(), 0);
  // Also guards the division below while no ratios are set. Ratios 5, 17, 20 add up to 42, so a
  // viewport 210 pixels wide gives columns of 25 and 85 and leaves 100 for the last.
  if (sum <= 0) return;
  // The last column takes what is left, with or without a scroll bar.
  const int width = viewport()->width();
  for (std::size_t c = 0; c + 1 < ratios_.size(); ++c) {
    setColumnWidth(static_cast<int>(c), width * ratios_[c] / sum);
  }
}

}  // namespace fendrel
