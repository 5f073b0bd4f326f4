#pragma once

#include <QFont>
#include <QRect>
#include <QString>

#include "ui/common/DesignFonts.h"

namespace fendrel {

// The windows are designed in twips; the program assumes 15 twips per pixel.
constexpr int kTwipsPerPixel = 15;

// The font the windows were designed with.
inline QFont DesignFont(qreal points = 8.25, bool bold = false) {
  return DesignedFont(QStringLiteral("MS Sans Serif"), points, bold);
}

// A designed rectangle (twips) in pixels.
inline QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
               height / kTwipsPerPixel);
}

}  // namespace fendrel
