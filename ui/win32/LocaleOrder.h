#pragma once

#include <string>

namespace fendrel::ui::win32 {

// Orders two texts as the user's locale sorts them, letter case aside; texts
// that differ only in case put the upper-case letter first. Negative, zero or
// positive.
int LocaleOrder(const std::string& a, const std::string& b);

}  // namespace fendrel::ui::win32
