#pragma once

#include <QRect>

namespace fendrel {

// The windows are designed in twips; the program assumes 15 twips per pixel.
constexpr int kTwipsPerPixel = 15;

// A designed rectangle (twips) in pixels.
inline QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
               height / kTwipsPerPixel);
}

}  // namespace fendrel
