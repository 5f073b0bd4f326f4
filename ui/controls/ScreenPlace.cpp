#include "ui/controls/ScreenPlace.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace fendrel::ui {

int TwipsToPixels(long twips, double factor) {
  const double pixels = std::nearbyint(static_cast<double>(twips) * factor);
  return static_cast<int>(std::clamp(pixels, -32768.0, 32767.0));
}

namespace {

bool Intersects(const PixelRect& a, const PixelRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Contains(const PixelRect& area, int x, int y) {
  return x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
}

// Whether every pixel of `window` lies on one screen or another: the screens'
// edges cut it into cells, and each cell lies wholly on a screen or off all.
bool CoveredByScreens(const PixelRect& window, const std::vector<PixelRect>& screens) {
  std::vector<int> xs{window.x, window.x + window.width};
  std::vector<int> ys{window.y, window.y + window.height};
  for (const PixelRect& screen : screens) {
    for (const int x : {screen.x, screen.x + screen.width}) {
      if (x > window.x && x < window.x + window.width) xs.push_back(x);
    }
    for (const int y : {screen.y, screen.y + screen.height}) {
      if (y > window.y && y < window.y + window.height) ys.push_back(y);
    }
  }
  std::sort(xs.begin(), xs.end());
  std::sort(ys.begin(), ys.end());
  for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
    if (xs[i] == xs[i + 1]) continue;
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
      if (ys[j] == ys[j + 1]) continue;
      const bool on_a_screen =
          std::any_of(screens.begin(), screens.end(),
                      [&](const PixelRect& screen) { return Contains(screen, xs[i], ys[j]); });
      if (!on_a_screen) return false;
    }
  }
  return true;
}

// The nearest place where the window lies on `area`; a window larger than the
// area keeps its caption and left edge on it.
PixelPoint Within(PixelPoint place, PixelRect size, const PixelRect& area) {
  const int x = std::clamp(place.x, area.x, std::max(area.x, area.x + area.width - size.width));
  const int y = std::clamp(place.y, area.y, std::max(area.y, area.y + area.height - size.height));
  return {x, y};
}

std::int64_t SquaredDistance(PixelPoint a, PixelPoint b) {
  const std::int64_t dx = a.x - b.x;
  const std::int64_t dy = a.y - b.y;
  return dx * dx + dy * dy;
}

}  // namespace

PixelPoint KeepOnScreen(PixelPoint place, PixelRect size, const std::vector<PixelRect>& screens) {
  if (screens.empty()) return place;
  const PixelRect window{place.x, place.y, size.width, size.height};
  if (CoveredByScreens(window, screens)) return place;
  // A place on a screen that is gone lands on the primary one.
  PixelPoint best = Within(place, size, screens.front());
  std::int64_t best_distance = std::numeric_limits<std::int64_t>::max();
  for (const PixelRect& screen : screens) {
    if (!Intersects(screen, window)) continue;
    const PixelPoint candidate = Within(place, size, screen);
    const std::int64_t distance = SquaredDistance(place, candidate);
    if (distance < best_distance) {
      best = candidate;
      best_distance = distance;
    }
  }
  return best;
}

}  // namespace fendrel::ui
