#pragma once

#include <QWidget>
#include <algorithm>

namespace fendrel::qt {

// The windows were laid out for a narrower font than the one that may stand
// in for it; these keep a caption whole.

// The width that shows the whole text, as far as `room` allows.
inline int GrownWidth(const QWidget* control, int designed_width, int room) {
  return std::min(std::max(designed_width, control->sizeHint().width()), room);
}

// Makes the font smaller, a little at a time, while the text still does not
// fit in `width`.
inline void ShrinkToFit(QWidget* control, int width) {
  QFont font = control->font();
  while (control->sizeHint().width() > width && font.pointSizeF() > 7.0) {
    font.setPointSizeF(font.pointSizeF() - 0.25);
    control->setFont(font);
  }
}

}  // namespace fendrel::qt
