/*
 * Shows tab-separated rows in a tree widget used as a flat table, and turns the widget's signals
 * into callbacks that carry row and column numbers. AddRow splits the text into cells, finds the
 * row's place when sorting is on, and inserts an item there. The cell text lives in the view's
 * items, so Rows, Text and SelectedRow read it back from there. Clear, AddRow and SelectRow hold
 * from_code_ up while they change the view, which keeps the selection handler silent for changes
 * the user did not make.
 */
#include "ui/qt/QtColumnList.h"

#include <QHeaderView>
#include <numeric>

#include "ui/controls/ColumnOrder.h"
#include "ui/qt/Appearance.h"
#include "ui/qt/TextOrder.h"

namespace fendrel::qt {

// --- ColumnListView ----------------------------------------------------------

ColumnListView::ColumnListView(const QStringList& headers, QWidget* parent) : QTreeWidget(parent) {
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
  setSortingEnabled(false);
  header()->setSectionsClickable(true);
  header()->setSectionsMovable(false);
  header()->setStretchLastSection(true);
}

void ColumnListView::SetColumnRatios(std::vector<int> ratios) {
  ratios_ = std::move(ratios);
  FitColumns();
}

void ColumnListView::resizeEvent(QResizeEvent* event) {
  QTreeWidget::resizeEvent(event);
  FitColumns();
}

void ColumnListView::FitColumns() {
  const int sum = std::accumulate(ratios_.begin(), ratios_.end(), 0);
  // Resize events can come before any ratios are set; an empty or all-zero list leaves the widths
  // alone and avoids a division by zero.
  if (sum <= 0) return;
  // The last column stretches: it takes what is left, with or without a scroll bar.
  const int width = viewport()->width();
  // With ratios 1, 2, 1 and a viewport 402 pixels wide, the first two columns get 402 * 1 / 4 =
  // 100 and 402 * 2 / 4 = 201, which leaves 101 for the last.
  for (std::size_t c = 0; c + 1 < ratios_.size(); ++c) {
    setColumnWidth(static_cast<int>(c), width * ratios_[c] / sum);
  }
}

// --- QtColumnList ------------------------------------------------------------

QtColumnList::QtColumnList(ColumnListView* view) : QtControl(view), view_(view) {
  QObject::connect(view_->header(), &QHeaderView::sectionClicked, view_, [this](int column) {
    if (on_header_) on_header_(column);
  });
  QObject::connect(view_, &QTreeWidget::itemSelectionChanged, view_, [this] {
    if (from_code_) return;
    const int row = SelectedRow();
    // A selection that becomes empty gives row -1 and is not reported.
    if (row >= 0 && on_row_) on_row_(row);
  });
  QObject::connect(view_, &QTreeWidget::itemDoubleClicked, view_,
                   [this](QTreeWidgetItem* item, int) {
                     if (on_double_) on_double_(view_->indexOfTopLevelItem(item));
                   });
}

void QtColumnList::Clear() {
  from_code_ = true;
  view_->clear();
  from_code_ = false;
}

// Applies to rows added from now on; those already shown keep their colour.
void QtColumnList::SetRowColour(ui::Rgb colour) { colour_ = ToColor(colour); }

void QtColumnList::AddRow(const std::string& tab_separated) {
  const int columns = view_->columnCount();
  const std::vector<std::string> cells = ui::SplitCells(tab_separated, columns);
  int at = view_->topLevelItemCount();
  // Only the new row is placed, by the keys in force now. Rows already shown never move, so a
  // later change of keys or of sorting does not reorder them.
  if (sorted_) at = static_cast<int>(ui::SortedPosition(Rows(), cells, keys_, CollatedOrder));

  QStringList texts;
  for (const std::string& cell : cells) texts << QString::fromStdString(cell);
  auto* item = new QTreeWidgetItem(texts);
  // Until SetRowColour is called the colour is invalid, and the row keeps the view's default text
  // colour.
  if (colour_.isValid()) {
    for (int c = 0; c < columns; ++c) item->setForeground(c, colour_);
  }
  from_code_ = true;
  view_->insertTopLevelItem(at, item);
  from_code_ = false;
}

std::vector<std::vector<std::string>> QtColumnList::Rows() const {
  std::vector<std::vector<std::string>> rows;
  for (int r = 0; r < RowCount(); ++r) {
    std::vector<std::string> cells;
    for (int c = 0; c < view_->columnCount(); ++c) cells.push_back(Text(r, c));
    rows.push_back(std::move(cells));
  }
  return rows;
}

void QtColumnList::SetKeyOrder(const std::string& columns) { keys_ = ui::ParseKeyOrder(columns); }

std::string QtColumnList::KeyOrder() const { return ui::KeyOrderText(keys_); }

int QtColumnList::RowCount() const { return view_->topLevelItemCount(); }

std::string QtColumnList::Text(int row, int column) const {
  const QTreeWidgetItem* item = view_->topLevelItem(row);
  return item != nullptr ? item->text(column).toStdString() : std::string();
}

ui::Rgb QtColumnList::RowColour(int row) const {
  const QTreeWidgetItem* item = view_->topLevelItem(row);
  return item != nullptr ? ToRgb(item->foreground(0).color()) : ui::Rgb{};
}

int QtColumnList::SelectedRow() const {
  const QList<QTreeWidgetItem*> selected = view_->selectedItems();
  return selected.isEmpty() ? -1 : view_->indexOfTopLevelItem(selected.first());
}

void QtColumnList::SelectRow(int row) {
  QTreeWidgetItem* item = view_->topLevelItem(row);
  if (item == nullptr) return;
  from_code_ = true;
  view_->setCurrentItem(item);
  item->setSelected(true);
  view_->scrollToItem(item);
  from_code_ = false;
}

}  // namespace fendrel::qt
