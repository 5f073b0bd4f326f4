#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QTreeWidget>
#include <vector>

namespace fendrel {

// A list of rows with several columns, driven the way the catalogue tab needs
// it: rows are added as tab-separated text in a colour chosen beforehand, and
// when sorting is on each row goes straight to its place by a key order of
// column numbers ("1,2,0": column 1, then 2, then 0). The sort state belongs
// to the list and outlives emptying it. Rows are numbered from 0 in display
// order.
class MultiColumnList : public QTreeWidget {
  Q_OBJECT
 public:
  explicit MultiColumnList(const QStringList& headers, QWidget* parent = nullptr);

  void Clear();
  void SetRowColor(const QColor& color);  // for the rows added next
  void AddRow(const QString& tab_separated);
  void SetSorted(bool on);
  bool Sorted() const { return sorted_; }
  void SetKeyOrder(const QString& columns);  // e.g. "2,1,0"
  QString KeyOrder() const;

  int RowCount() const;
  QString Text(int row, int column) const;
  int SelectedRow() const;  // -1 when none
  void SelectRow(int row);  // from code: reports nothing

  // Relative widths of the columns, kept when the list is resized.
  void SetColumnRatios(std::vector<int> ratios);

 signals:
  void HeaderClicked(int column);
  void RowSelected(int row);  // by the user, mouse or keyboard
  void RowDoubleClicked(int row);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool RowBefore(const QStringList& a, const QStringList& b) const;
  void FitColumns();

  QColor row_color_;
  bool sorted_ = false;
  std::vector<int> key_order_;
  std::vector<int> ratios_;
  bool from_code_ = false;
};

// Orders two cell texts: whole numbers by value before every other text,
// other texts alphabetically by the user's locale (letter case only between
// texts otherwise equal, upper case first). A strict weak ordering.
int CompareCells(const QString& a, const QString& b);

}  // namespace fendrel
