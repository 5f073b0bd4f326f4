/*
 * Shows rows of cells in a report-style list view and mirrors them in rows_, from which text,
 * colours and sorted positions are read. AddRow and Clear change the control and the mirror
 * together, so that one index means the same row in both. The selection is kept by the control
 * alone. While code here changes rows or the selection, selecting_from_code_ is raised, and Notify
 * then holds back the selection handler. Row colours are supplied during painting, through
 * CustomDraw.
 */
#include "ui/win32/ColumnListControl.h"

#include <memory>
#include <numeric>

#include "platform/win32/WideText.h"
#include "ui/controls/ColumnOrder.h"
#include "ui/win32/LocaleOrder.h"
#include "ui/win32/Units.h"

namespace fendrel::ui::win32 {

namespace {

using platform::win32::Widen;

// LVM_SETITEMTEXTW takes the row from wParam and reads only the column and the text from the item,
// so no mask is set.
void SetCell(HWND list, int row, int column, const std::string& text) {
  std::wstring wide = Widen(text);
  LVITEMW item{};
  item.iSubItem = column;
  item.pszText = wide.data();
  SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

// Column widths in the ratios given, over the width the rows have beside a
// vertical scroll bar; the last column takes what is left.
std::vector<int> ColumnWidths(int total, const std::vector<int>& ratios, int columns) {
  std::vector<int> widths;
  const int sum = std::accumulate(ratios.begin(), ratios.end(), 0);
  int used = 0;
  for (int i = 0; i < columns; ++i) {
    int width = 0;
    if (i + 1 == columns) {
      // Division rounds down and the last column takes the remainder: a total of 200 with ratios
      // 1, 1, 1 gives 66, 66 and 68.
      width = total - used;
    } else if (sum > 0 && i < static_cast<int>(ratios.size())) {
      width = total * ratios[static_cast<std::size_t>(i)] / sum;
    } else {
      width = total / columns;
    }
    // The last width is negative when the earlier columns have used more than the total; it is
    // then stored as 0.
    widths.push_back(width > 0 ? width : 0);
    used += width;
  }
  return widths;
}

// The width the rows have beside a vertical scroll bar.
int RowWidth(HWND list, int dpi) {
  RECT client{};
  GetClientRect(list, &client);
  // A new list has no rows and so no scroll bar; setting its width aside now leaves room for it
  // once rows overflow.
  return client.right - MetricForDpi(SM_CXVSCROLL, dpi);
}

}  // namespace

std::unique_ptr<ColumnListControl> ColumnListControl::Create(const ControlSite& site) {
  HWND window = CreateControlWindow(site, WC_LISTVIEWW,
                                    LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_TABSTOP,
                                    WS_EX_CLIENTEDGE, "");
  if (window == nullptr) return nullptr;
  // The first LVS_EX_FULLROWSELECT is the mask of styles to change, the second their new value;
  // other extended styles stay as they are.
  SendMessageW(window, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);

  const int columns = static_cast<int>(site.layout->items.size());
  const std::vector<int> widths = ColumnWidths(RowWidth(window, site.dpi), site.layout->ratios, columns);
  for (int i = 0; i < columns; ++i) {
    std::wstring header = Widen(site.layout->items[static_cast<std::size_t>(i)]);
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    column.pszText = header.data();
    column.cx = widths[static_cast<std::size_t>(i)];
    column.iSubItem = i;
    SendMessageW(window, LVM_INSERTCOLUMNW, static_cast<WPARAM>(i),
                 reinterpret_cast<LPARAM>(&column));
  }
  if (site.layout->background) {
    const COLORREF back = ColourRef(*site.layout->background);
    SendMessageW(window, LVM_SETBKCOLOR, 0, back);
    // The list's background and the background behind its text are separate settings; with the
    // first alone, the cells would stand out in another colour.
    SendMessageW(window, LVM_SETTEXTBKCOLOR, 0, back);
  }
  if (site.layout->foreground) {
    SendMessageW(window, LVM_SETTEXTCOLOR, 0, ColourRef(*site.layout->foreground));
  }
  return std::unique_ptr<ColumnListControl>(
      new ColumnListControl(window, columns, site.layout->ratios));
}

// The base class moves the window first, because the column widths are measured from its new
// client area.
void ColumnListControl::Rescale(const RECT& place, HFONT font, int dpi) {
  WindowControl::Rescale(place, font, dpi);
  const std::vector<int> widths = ColumnWidths(RowWidth(window_, dpi), ratios_, columns_);
  for (int i = 0; i < columns_; ++i) {
    SendMessageW(window_, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(i),
                 MAKELPARAM(widths[static_cast<std::size_t>(i)], 0));
  }
}

void ColumnListControl::Clear() {
  selecting_from_code_ = true;
  SendMessageW(window_, LVM_DELETEALLITEMS, 0, 0);
  selecting_from_code_ = false;
  rows_.clear();
}

// Finds the row's index first, inserts it in the control there, then in rows_ at the same index.
// Sorting happens only at this point: SetSorted and SetKeyOrder do not move rows already in the
// list.
void ColumnListControl::AddRow(const std::string& tab_separated) {
  // The loop below and Text index cells up to columns_ - 1 without a check on the row, so a row
  // needs that many cells.
  Row row{SplitCells(tab_separated, columns_), row_colour_};
  std::size_t at = rows_.size();
  if (sorted_) {
    // SortedPosition takes cells without colours, so each sorted insertion copies the cells of the
    // whole list.
    std::vector<std::vector<std::string>> cells;
    cells.reserve(rows_.size());
    for (const Row& existing : rows_) cells.push_back(existing.cells);
    at = SortedPosition(cells, row.cells, keys_, LocaleOrder);
  }
  std::wstring first = Widen(row.cells.empty() ? std::string() : row.cells[0]);
  LVITEMW item{};
  item.mask = LVIF_TEXT;
  item.iItem = static_cast<int>(at);
  item.pszText = first.data();
  selecting_from_code_ = true;
  const auto inserted =
      static_cast<int>(SendMessageW(window_, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
  // Inserting an item sets its first column only; the others are filled in afterwards, at the
  // index the control returned.
  for (int column = 1; column < columns_; ++column) {
    SetCell(window_, inserted, column, row.cells[static_cast<std::size_t>(column)]);
  }
  selecting_from_code_ = false;
  rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(at), std::move(row));
}

void ColumnListControl::SetKeyOrder(const std::string& columns) { keys_ = ParseKeyOrder(columns); }

std::string ColumnListControl::KeyOrder() const { return KeyOrderText(keys_); }

std::string ColumnListControl::Text(int row, int column) const {
  if (row < 0 || row >= RowCount() || column < 0 || column >= columns_) return {};
  return rows_[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)];
}

Rgb ColumnListControl::RowColour(int row) const {
  if (row < 0 || row >= RowCount()) return {};
  return rows_[static_cast<std::size_t>(row)].colour;
}

int ColumnListControl::SelectedRow() const {
  // Starting from -1 searches from the first row on; the result is -1 when no row is selected.
  return static_cast<int>(
      SendMessageW(window_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

// Moves selection and focus to the row and scrolls it into view without calling the selection
// handler. An index out of range leaves the present selection alone.
void ColumnListControl::SelectRow(int row) {
  if (row < 0 || row >= RowCount()) return;
  selecting_from_code_ = true;
  LVITEMW state{};
  state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  state.state = 0;
  // Index -1 addresses all rows, so this clears the old selection and focus before the new row
  // gets them.
  SendMessageW(window_, LVM_SETITEMSTATE, static_cast<WPARAM>(-1),
               reinterpret_cast<LPARAM>(&state));
  state.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageW(window_, LVM_SETITEMSTATE, static_cast<WPARAM>(row),
               reinterpret_cast<LPARAM>(&state));
  SendMessageW(window_, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
  selecting_from_code_ = false;
}

bool ColumnListControl::Notify(NMHDR& header, LRESULT& result) {
  switch (header.code) {
    case LVN_COLUMNCLICK:
      if (on_header_click_) on_header_click_(reinterpret_cast<const NMLISTVIEW&>(header).iSubItem);
      return true;
    case LVN_ITEMCHANGED: {
      const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
      // This notification also comes for focus changes and for the row losing the selection. When
      // the user goes from row 2 to row 5, row 2 has the selected bit only in its old state and is
      // passed over; row 5 has it only in the new one and is reported.
      const bool now_selected =
          (change.uNewState & LVIS_SELECTED) != 0 && (change.uOldState & LVIS_SELECTED) == 0;
      if (now_selected && change.iItem >= 0 && !selecting_from_code_ && on_row_selected_) {
        on_row_selected_(change.iItem);
      }
      return true;
    }
    case NM_DBLCLK: {
      const int row = reinterpret_cast<const NMITEMACTIVATE&>(header).iItem;
      // A double click beside the rows arrives with index -1.
      if (row >= 0 && on_double_click_) on_double_click_(row);
      return true;
    }
    case NM_CUSTOMDRAW:
      result = CustomDraw(reinterpret_cast<NMLVCUSTOMDRAW&>(header));
      return true;
    default:
      return false;
  }
}

LRESULT ColumnListControl::CustomDraw(NMLVCUSTOMDRAW& draw) const {
  // Asks the control to come back for each item; without this answer the item stage below would
  // not be reached.
  if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
  if (draw.nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
    const auto row = static_cast<int>(draw.nmcd.dwItemSpec);
    // AddRow puts a row into the control before rows_, so the index is checked here.
    if (row >= 0 && row < RowCount()) {
      draw.clrText = ColourRef(RowColour(row));
    }
  }
  return CDRF_DODEFAULT;
}

}  // namespace fendrel::ui::win32
