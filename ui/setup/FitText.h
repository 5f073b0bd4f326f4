#pragma once

#include <QWidget>
#include <algorithm>

namespace fendrel {

// The windows were laid out for a narrower font than the one that may stand
// in for it; these keep a caption whole.

// Widens the control to its text where the design left room to its right.
inline void GrowToText(QWidget* control, int room) {
  const int wanted = std::min(std::max(control->width(), control->sizeHint().width()), room);
  control->resize(wanted, control->height());
}

// Then makes the font smaller, a little at a time, while the text still does
// not fit.
inline void FitText(QWidget* control, int room) {
  GrowToText(control, room);
  QFont font = control->font();
  while (control->sizeHint().width() > control->width() && font.pointSizeF() > 7.0) {
    font.setPointSizeF(font.pointSizeF() - 0.25);
    control->setFont(font);
  }
}

}  // namespace fendrel
