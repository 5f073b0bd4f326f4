/*
 * Reads a whole text as one decimal number, digit by digit, or gives nothing.
 */
#include "store/NumberText.h"

#include <climits>

namespace fendrel {

std::optional<long> ParseNumber(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const int digit = c - '0';
    // For a 32-bit long, 214748364 followed by 7 still fits, but followed by 8 it clamps.
    if (value > (LONG_MAX - digit) / 10) {
      value = LONG_MAX;  // clamp, but keep checking that the rest are digits
    } else {
      value = value * 10 + digit;
    }
  }
  // The lowest result is -LONG_MAX, so the negation cannot overflow.
  return negative ? -value : value;
}

}  // namespace fendrel
