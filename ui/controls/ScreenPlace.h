#pragma once

#include <vector>

#include "ui/controls/Controls.h"

namespace fendrel::ui {

// Twips to pixels as the program places its window: times `factor`, halves
// to the even neighbour, kept within 16 bits.
int TwipsToPixels(long twips, double factor);
inline constexpr double kPlacementFactor = 0.066666;

// `place` when the caption strip of a window of `size` there lies on one of
// the screens; otherwise the nearest place on the first (primary) one.
PixelPoint KeepOnScreen(PixelPoint place, PixelRect size, const std::vector<PixelRect>& screens);

}  // namespace fendrel::ui
