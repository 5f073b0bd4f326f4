#include "ui/qt/QtComboBox.h"

#include <QAbstractItemView>
#include <QEvent>

namespace fendrel::qt {

std::string ComboLine(const QComboBox* combo, int index) {
  return index >= 0 && index < combo->count() ? combo->itemText(index).toStdString()
                                              : std::string();
}

void LazyPopupComboBox::changeEvent(QEvent* event) {
  // The toolkit's own handling passes the font to the pop-up, making it first;
  // before the box is first shown nothing has measured it with the old font.
  if (event->type() == QEvent::FontChange && !testAttribute(Qt::WA_WState_Polished) &&
      findChild<QAbstractItemView*>() == nullptr) {
    QWidget::changeEvent(event);
    return;
  }
  QComboBox::changeEvent(event);
}

}  // namespace fendrel::qt
