#pragma once

#include <string>

class QLocale;

namespace fendrel::qt {

// Texts in the order of the user's locale, letter case aside; texts that
// differ only in case put upper case first. For ui::TextOrder.
int CollatedOrder(const std::string& a, const std::string& b);

// Texts made only of ASCII letters, digits and blanks, which the languages
// for which KeepsPlainOrder holds sort as their lower-case bytes: the order
// of CollatedOrder without loading the locale's collation rules.
bool IsPlainText(const std::string& text);
bool KeepsPlainOrder(const QLocale& locale);
int PlainOrder(const std::string& a, const std::string& b);

}  // namespace fendrel::qt
