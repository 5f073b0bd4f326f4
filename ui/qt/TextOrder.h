#pragma once

#include <string>

namespace fendrel::qt {

// Texts in the order of the user's locale, letter case aside; texts that
// differ only in case put upper case first. For ui::TextOrder.
int CollatedOrder(const std::string& a, const std::string& b);

}  // namespace fendrel::qt
