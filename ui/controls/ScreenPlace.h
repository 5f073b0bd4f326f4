#pragma once

#include <vector>

#include "ui/controls/Controls.h"

namespace fendrel::ui {

// Twips to pixels as the program places its window: times `factor`, halves
// to the even neighbour, kept within 16 bits.
int TwipsToPixels(long twips, double factor);
inline constexpr double kPlacementFactor = 0.066666;

// `place` when a window of `size` there lies wholly on the screens, one or
// several; otherwise the nearest place wholly on a screen it overlaps, or on
// the first (primary) one when it overlaps none.
PixelPoint KeepOnScreen(PixelPoint place, PixelRect size, const std::vector<PixelRect>& screens);

}  // namespace fendrel::ui
