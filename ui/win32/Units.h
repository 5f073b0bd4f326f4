#pragma once

#include <windows.h>

#include <cmath>

#include "ui/controls/Layout.h"
#include "ui/win32/Dpi.h"

namespace fendrel::ui::win32 {

// Twips to the pixels of a window drawn at `dpi`: 15 twips a pixel at 96.
inline int Pixels(int twips, int dpi = kDesignDpi) {
  return static_cast<int>(
      std::lround(static_cast<double>(twips) * dpi / (kTwipsPerPixel * kDesignDpi)));
}

inline RECT PixelRectOf(const TwipsRect& twips, int dpi = kDesignDpi) {
  const int left = Pixels(twips.left, dpi);
  const int top = Pixels(twips.top, dpi);
  return RECT{left, top, left + Pixels(twips.width, dpi), top + Pixels(twips.height, dpi)};
}

inline COLORREF ColourRef(Rgb colour) { return RGB(colour.r, colour.g, colour.b); }

inline Rgb RgbOf(COLORREF colour) {
  return Rgb{GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

// A font height in points as the cell height of a window drawn at `dpi`.
inline int FontHeight(double points, int dpi = kDesignDpi) {
  return -MulDiv(static_cast<int>(std::lround(points * 100)), dpi, 7200);
}

}  // namespace fendrel::ui::win32
