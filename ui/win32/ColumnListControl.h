#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/win32/ChildControl.h"
#include "ui/win32/ControlSite.h"

namespace fendrel::ui::win32 {

// The report view of the list-view control: rows of cells under clickable
// headers, one selected row, each row in the colour set before it was added.
// The rows are also kept here, in display order, so that sorted insertion and
// reading need not ask the control.
class ColumnListControl : public WindowControl<ColumnList> {
 public:
  static std::unique_ptr<ColumnListControl> Create(const ControlSite& site);

  void Clear() override;
  void SetRowColour(Rgb colour) override { row_colour_ = colour; }
  void AddRow(const std::string& tab_separated) override;
  void SetSorted(bool on) override { sorted_ = on; }
  bool Sorted() const override { return sorted_; }
  void SetKeyOrder(const std::string& columns) override;
  std::string KeyOrder() const override;
  int RowCount() const override { return static_cast<int>(rows_.size()); }
  std::string Text(int row, int column) const override;
  Rgb RowColour(int row) const override;
  int SelectedRow() const override;
  void SelectRow(int row) override;
  void OnHeaderClick(std::function<void(int column)> handler) override {
    on_header_click_ = std::move(handler);
  }
  void OnRowSelected(std::function<void(int row)> handler) override {
    on_row_selected_ = std::move(handler);
  }
  void OnRowDoubleClick(std::function<void(int row)> handler) override {
    on_double_click_ = std::move(handler);
  }

  bool Notify(NMHDR& header, LRESULT& result) override;
  void Rescale(const RECT& place, HFONT font, int dpi) override;

 private:
  ColumnListControl(HWND window, int columns, std::vector<int> ratios)
      : WindowControl(window), columns_(columns), ratios_(std::move(ratios)) {}
  LRESULT CustomDraw(NMLVCUSTOMDRAW& draw) const;

  struct Row {
    std::vector<std::string> cells;
    Rgb colour;
  };
  int columns_;
  std::vector<int> ratios_;
  std::vector<Row> rows_;
  Rgb row_colour_{0, 0, 0};
  bool sorted_ = false;
  std::vector<int> keys_;
  bool selecting_from_code_ = false;
  std::function<void(int)> on_header_click_;
  std::function<void(int)> on_row_selected_;
  std::function<void(int)> on_double_click_;
};

}  // namespace fendrel::ui::win32
