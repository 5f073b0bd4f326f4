#pragma once

#include <QString>

namespace fendrel {

// Orders two texts as the user's locale sorts them ("Ärzte" before "Zoo"):
// negative, zero or positive. Letter case decides only between texts that
// are otherwise equal, and then upper case comes first; texts the locale
// takes for equal are put in code point order, so only equal texts compare
// equal.
int CompareTexts(const QString& a, const QString& b);

}  // namespace fendrel
