#pragma once

#include <QFont>
#include <QRect>
#include <QString>

namespace fendrel {

// The windows are designed in twips; the program assumes 15 twips per pixel.
constexpr int kTwipsPerPixel = 15;

// The font the windows were designed with; the system's own sans serif
// stands in for it where it is missing.
inline QFont DesignFont(qreal points = 8.25, bool bold = false) {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// A designed rectangle (twips) in pixels.
inline QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
               height / kTwipsPerPixel);
}

}  // namespace fendrel
