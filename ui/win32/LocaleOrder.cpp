/*
 * Compares by the locale first and breaks ties by character, so that only identical texts count as
 * equal.
 */
#include "ui/win32/LocaleOrder.h"

#include <windows.h>

#include "platform/win32/WideText.h"

namespace fendrel::ui::win32 {

int LocaleOrder(const std::string& a, const std::string& b) {
  const std::wstring x = platform::win32::Widen(a);
  const std::wstring y = platform::win32::Widen(b);
  const int folded =
      CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, x.data(), static_cast<int>(x.size()),
                     y.data(), static_cast<int>(y.size()));
  // The system answers 1, 2 or 3, and taking off 2 gives -1, 0 or 1. Its 0 means failure and
  // leaves the order to the loop below.
  if (folded != CSTR_EQUAL && folded != 0) return folded - CSTR_EQUAL;
  for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
    if (x[i] == y[i]) continue;
    const bool x_upper = IsCharUpperW(x[i]);
    const bool y_upper = IsCharUpperW(y[i]);
    // "Ab" comes before "ab".
    if (x_upper != y_upper) return x_upper ? -1 : 1;
    return x[i] < y[i] ? -1 : 1;
  }
  if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
  return 0;
}

}  // namespace fendrel::ui::win32
