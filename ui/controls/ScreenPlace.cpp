#include "ui/controls/ScreenPlace.h"

#include <algorithm>
#include <cmath>

namespace fendrel::ui {

int TwipsToPixels(long twips, double factor) {
  const double pixels = std::nearbyint(static_cast<double>(twips) * factor);
  return static_cast<int>(std::clamp(pixels, -32768.0, 32767.0));
}

namespace {

bool Intersects(const PixelRect& a, const PixelRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
         b.y < a.y + a.height;
}

}  // namespace

PixelPoint KeepOnScreen(PixelPoint place, PixelRect size, const std::vector<PixelRect>& screens) {
  // The caption's height of the window must be reachable to move it.
  const PixelRect strip{place.x, place.y, size.width, std::min(size.height, 20)};
  for (const PixelRect& screen : screens) {
    if (Intersects(screen, strip)) return place;
  }
  if (screens.empty()) return place;
  const PixelRect& area = screens.front();
  const int x = std::clamp(place.x, area.x, std::max(area.x, area.x + area.width - size.width));
  const int y = std::clamp(place.y, area.y, std::max(area.y, area.y + area.height - size.height));
  return {x, y};
}

}  // namespace fendrel::ui
