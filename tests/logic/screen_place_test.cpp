// Where a window saved at a place comes up: where it was when all of it lies
// on the screens, otherwise moved the shortest way wholly onto a screen it
// overlaps, or onto the first (primary) one when it overlaps none.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/controls/ScreenPlace.h"

namespace fendrel::ui {
namespace {

using Screens = std::vector<PixelRect>;

// The strip with its help bar, and without.
constexpr PixelRect kWithHelpBar{0, 0, 213, 121};
constexpr PixelRect kWithoutHelpBar{0, 0, 213, 101};

const Screens kLaptop{{0, 0, 1280, 800}};
// Two screens side by side, the second one lower and shorter, and the task
// bar of the first taking the bottom 40 pixels from its work area.
const Screens kTwo{{0, 0, 1920, 1040}, {1920, 200, 1280, 720}};

TEST(ScreenPlace, AWindowWhollyOnTheScreensStaysExactlyWhereItWas) {
  const struct {
    const char* what;
    PixelPoint place;
    PixelRect size;
    Screens screens;
  } rows[] = {
      {"the stored place of the shipped settings", {200, 100}, kWithHelpBar, kLaptop},
      {"in the top left corner", {0, 0}, kWithHelpBar, kLaptop},
      {"in the bottom right corner", {1067, 679}, kWithHelpBar, kLaptop},
      {"on the second screen", {2500, 300}, kWithHelpBar, kTwo},
      {"across the two screens", {1800, 500}, kWithHelpBar, kTwo},
      {"without its help bar, at the bottom", {300, 699}, kWithoutHelpBar, kLaptop},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(KeepOnScreen(row.place, row.size, row.screens), row.place);
  }
}

TEST(ScreenPlace, AWindowNotWhollyOnTheScreensComesWhollyOntoOne) {
  const struct {
    const char* what;
    PixelPoint place;
    PixelRect size;
    Screens screens;
    PixelPoint expected;
  } rows[] = {
      // 30000 and 20000 twips: nowhere near the screen.
      {"far below and to the right", {2000, 1333}, kWithHelpBar, kLaptop, {1067, 679}},
      {"far below, without the help bar", {2000, 1333}, kWithoutHelpBar, kLaptop, {1067, 699}},
      {"far above and to the left", {-5000, -3000}, kWithHelpBar, kLaptop, {0, 0}},
      // The caption is on the screen, the help bar is not.
      {"the help bar below the edge", {100, 700}, kWithHelpBar, kLaptop, {100, 679}},
      {"a few pixels over the right edge", {1100, 300}, kWithHelpBar, kLaptop, {1067, 300}},
      {"the caption above the top edge", {400, -10}, kWithHelpBar, kLaptop, {400, 0}},
      {"a corner over the left edge", {-50, 300}, kWithHelpBar, kLaptop, {0, 300}},
      {"on the task bar", {500, 1000}, kWithHelpBar, kTwo, {500, 919}},
      // Mostly on the second screen, hanging below it: up onto that screen.
      {"below the second screen", {2600, 850}, kWithHelpBar, kTwo, {2600, 799}},
      // Over the corner where the second screen starts lower than the first:
      // onto the screen it overlaps that is the shorter way.
      {"into the gap above the second screen", {1900, 100}, kWithHelpBar, kTwo, {1920, 200}},
      {"just over the gap", {1905, 190}, kWithHelpBar, kTwo, {1920, 200}},
      {"just under the top of the first", {1800, 150}, kWithHelpBar, kTwo, {1707, 150}},
      // On no screen at all: onto the first (primary) one.
      {"beyond the second screen", {9000, 300}, kWithHelpBar, kTwo, {1707, 300}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const PixelPoint moved = KeepOnScreen(row.place, row.size, row.screens);
    EXPECT_EQ(moved, row.expected) << moved.x << "," << moved.y;
  }
}

TEST(ScreenPlace, AScreenSmallerThanTheWindowShowsItsCaptionAndLeftEdge) {
  const Screens tiny{{10, 20, 200, 100}};
  EXPECT_EQ(KeepOnScreen({500, 500}, kWithHelpBar, tiny), (PixelPoint{10, 20}));
  EXPECT_EQ(KeepOnScreen({-500, -500}, kWithHelpBar, tiny), (PixelPoint{10, 20}));
}

TEST(ScreenPlace, WithoutScreensThePlaceStands) {
  EXPECT_EQ(KeepOnScreen({30000, 20000}, kWithHelpBar, {}), (PixelPoint{30000, 20000}));
}

}  // namespace
}  // namespace fendrel::ui
