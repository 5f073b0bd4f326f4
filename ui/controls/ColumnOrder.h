#pragma once

#include <functional>
#include <string>
#include <vector>

namespace fendrel::ui {

// Orders two texts as the user's locale sorts them: negative, zero or
// positive. Each toolkit gives its own; texts equal but for letter case put
// upper case first.
using TextOrder = std::function<int(const std::string&, const std::string&)>;

// Cells of a list row: whole numbers by value before any other text, other
// texts by `texts`. A strict weak ordering whatever the cells hold.
int CompareCells(const std::string& a, const std::string& b, const TextOrder& texts);

// "1,2,0" -> {1, 2, 0}; parts that are no column number are skipped.
std::vector<int> ParseKeyOrder(const std::string& columns);
std::string KeyOrderText(const std::vector<int>& keys);

// The cells of a tab-separated row, padded or cut to `columns`.
std::vector<std::string> SplitCells(const std::string& tab_separated, int columns);

// Where a new row goes among `rows` (already in order) by the key columns:
// after every row that does not come later, so equal rows keep the order in
// which they were added.
std::size_t SortedPosition(const std::vector<std::vector<std::string>>& rows,
                           const std::vector<std::string>& row, const std::vector<int>& keys,
                           const TextOrder& texts);

// The same for a one-column sorted list.
std::size_t SortedPosition(const std::vector<std::string>& lines, const std::string& line,
                           const TextOrder& texts);

}  // namespace fendrel::ui
