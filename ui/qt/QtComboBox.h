#pragma once

#include <QComboBox>
#include <string>

namespace fendrel::qt {

// What the three kinds of combo box share: the line at `index`, empty when
// there is none.
std::string ComboLine(const QComboBox* combo, int index);

// A combo box whose list pop-up is made when it is first wanted, not when the
// box is given its font before it is shown: the pop-up takes the box's font
// (and colours) when it is made.
class LazyPopupComboBox : public QComboBox {
 public:
  using QComboBox::QComboBox;

 protected:
  void changeEvent(QEvent* event) override;
};

}  // namespace fendrel::qt
