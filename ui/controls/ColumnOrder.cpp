/*
 * Holds the ordering and parsing rules for list rows, apart from any toolkit. SplitCells turns a
 * row's text into cells, ParseKeyOrder turns a key text into column numbers, and SortedPosition
 * scans rows already in order, comparing them key by key through CompareCells. The locale's order
 * comes in as a function, and nothing is kept between calls.
 */
#include "ui/controls/ColumnOrder.h"

#include <charconv>
#include <cstdint>

namespace fendrel::ui {

namespace {

// A whole decimal number and nothing else ("12", "-3"); blanks make it text.
bool AsNumber(const std::string& text, std::int64_t& value) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  // Trailing characters, a leading plus sign or a value beyond 64 bits make the cell text: "12a"
  // stops early and "+5" fails at once.
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end;
}

}  // namespace

int CompareCells(const std::string& a, const std::string& b, const TextOrder& texts) {
  std::int64_t x = 0;
  std::int64_t y = 0;
  const bool a_number = AsNumber(a, x);
  const bool b_number = AsNumber(b, y);
  if (a_number && b_number && x != y) return x < y ? -1 : 1;
  // Numbers stay a group of their own. Were mixed pairs compared as texts, 9 < 10 by value, "10" <
  // "1a" and "1a" < "9" would form a circle.
  if (a_number != b_number) return a_number ? -1 : 1;
  // Equal values written differently ("01", "1") go by their texts.
  const int order = texts(a, b);
  if (order != 0) return order;
  // Texts the locale takes for equal still have one place each.
  return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

std::vector<int> ParseKeyOrder(const std::string& columns) {
  std::vector<int> keys;
  std::size_t start = 0;
  while (start <= columns.size()) {
    std::size_t comma = columns.find(',', start);
    if (comma == std::string::npos) comma = columns.size();
    std::string part = columns.substr(start, comma - start);
    const std::size_t first = part.find_first_not_of(' ');
    const std::size_t last = part.find_last_not_of(' ');
    if (first != std::string::npos) {
      part = part.substr(first, last - first + 1);
      int column = 0;
      const auto [stop, error] = std::from_chars(part.data(), part.data() + part.size(), column);
      // "1,,x, 2" gives {1, 2}. A negative number is kept here and passed over in SortedPosition.
      if (error == std::errc() && stop == part.data() + part.size()) keys.push_back(column);
    }
    start = comma + 1;
  }
  return keys;
}

std::string KeyOrderText(const std::vector<int>& keys) {
  std::string text;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(keys[i]);
  }
  return text;
}

std::vector<std::string> SplitCells(const std::string& tab_separated, int columns) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  while (static_cast<int>(cells.size()) < columns) {
    const std::size_t tab = tab_separated.find('\t', start);
    if (tab == std::string::npos) {
      cells.push_back(start <= tab_separated.size() ? tab_separated.substr(start) : std::string());
      // One past the end marks the text as used up, so "a", tab, "b" in four columns gives "a",
      // "b" and two empty cells.
      start = tab_separated.size() + 1;
    } else {
      cells.push_back(tab_separated.substr(start, tab - start));
      start = tab + 1;
    }
  }
  return cells;
}

std::size_t SortedPosition(const std::vector<std::vector<std::string>>& rows,
                           const std::vector<std::string>& row, const std::vector<int>& keys,
                           const TextOrder& texts) {
  const auto before = [&](const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (int column : keys) {
      if (column < 0 || column >= static_cast<int>(a.size()) ||
          column >= static_cast<int>(b.size())) {
        // A key column that either row lacks decides nothing; the next key does.
        continue;
      }
      const int order = CompareCells(a[column], b[column], texts);
      if (order != 0) return order < 0;
    }
    return false;
  };
  // Stops at the first row the new one precedes: a key of 2 among 1, 2, 2, 5 lands at position 3.
  std::size_t at = 0;
  while (at < rows.size() && !before(row, rows[at])) ++at;
  return at;
}

std::size_t SortedPosition(const std::vector<std::string>& lines, const std::string& line,
                           const TextOrder& texts) {
  // Here digits get no special treatment; the text order alone decides.
  std::size_t at = 0;
  while (at < lines.size() && texts(line, lines[at]) >= 0) ++at;
  return at;
}

}  // namespace fendrel::ui
