#pragma once

#include <QTreeWidget>
#include <functional>
#include <string>
#include <vector>

#include "ui/qt/QtControl.h"

namespace fendrel::qt {

// Rows under clickable headers, one selectable at a time, with columns that
// keep their relative widths; the last one takes what is left.
class ColumnListView : public QTreeWidget {
 public:
  ColumnListView(const QStringList& headers, QWidget* parent);
  void SetColumnRatios(std::vector<int> ratios);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FitColumns();
  std::vector<int> ratios_;
};

// The list orders rows itself as they are added; the view's own sorting
// stays off, so a header click only reports the column.
class QtColumnList : public QtControl, public ui::ColumnList {
 public:
  explicit QtColumnList(ColumnListView* view);

  void Clear() override;
  void SetRowColour(ui::Rgb colour) override;
  void AddRow(const std::string& tab_separated) override;
  void SetSorted(bool on) override { sorted_ = on; }
  bool Sorted() const override { return sorted_; }
  void SetKeyOrder(const std::string& columns) override;
  std::string KeyOrder() const override;
  int RowCount() const override;
  std::string Text(int row, int column) const override;
  ui::Rgb RowColour(int row) const override;
  int SelectedRow() const override;
  void SelectRow(int row) override;
  void OnHeaderClick(std::function<void(int)> handler) override { on_header_ = std::move(handler); }
  void OnRowSelected(std::function<void(int)> handler) override { on_row_ = std::move(handler); }
  void OnRowDoubleClick(std::function<void(int)> handler) override {
    on_double_ = std::move(handler);
  }

 private:
  std::vector<std::vector<std::string>> Rows() const;

  ColumnListView* view_;
  QColor colour_;
  bool sorted_ = false;
  std::vector<int> keys_;
  bool from_code_ = false;
  std::function<void(int)> on_header_;
  std::function<void(int)> on_row_;
  std::function<void(int)> on_double_;
};

}  // namespace fendrel::qt
