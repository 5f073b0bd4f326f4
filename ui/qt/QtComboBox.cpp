/*
 * Checks the index against both ends of the list before asking Qt for the text.
 */
#include "ui/qt/QtComboBox.h"

#include <QComboBox>

namespace fendrel::qt {

std::string ComboLine(const QComboBox* combo, int index) {
  return index >= 0 && index < combo->count() ? combo->itemText(index).toStdString()
                                              : std::string();
}

}  // namespace fendrel::qt
