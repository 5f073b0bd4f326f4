#pragma once

#include <string>

class QComboBox;

namespace fendrel::qt {

// What the three kinds of combo box share: the line at `index`, empty when
// there is none.
std::string ComboLine(const QComboBox* combo, int index);

}  // namespace fendrel::qt
