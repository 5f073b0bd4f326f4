#pragma once

#include <windows.h>

#include <cmath>

#include "ui/controls/Layout.h"

namespace fendrel::ui::win32 {

inline int Pixels(int twips) {
  return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

inline RECT PixelRectOf(const TwipsRect& twips) {
  const int left = Pixels(twips.left);
  const int top = Pixels(twips.top);
  return RECT{left, top, left + Pixels(twips.width), top + Pixels(twips.height)};
}

inline COLORREF ColourRef(Rgb colour) { return RGB(colour.r, colour.g, colour.b); }

inline Rgb RgbOf(COLORREF colour) {
  return Rgb{GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

// Font heights are given in points at 96 dots per inch, as the windows were designed.
inline int FontHeight(double points) {
  return -MulDiv(static_cast<int>(std::lround(points * 100)), 96, 7200);
}

}  // namespace fendrel::ui::win32
