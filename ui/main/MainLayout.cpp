/*
 * Describes the main window as plain data: the kind and place of its controls, with their help
 * texts, colours and pictures. The table is built on the first request and shared from then on;
 * MainWindow hands it to the toolkit to be built, then fetches the controls by the same role
 * constants that name them here. Those shared constants keep the names alike on both sides.
 */
#include "ui/main/MainLayout.h"

// Controls name only what differs from the defaults; g++ 12 warns about the
// members a designated initializer leaves out.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "app/UserPrompt.h"

namespace fendrel {

namespace {

using ui::Art;
using ui::Kind;
using namespace main_controls;

constexpr ui::Rgb kBlack{0, 0, 0};
const ui::FontStyle kArial9{"Arial", 9, false};

// Rectangles are left, top, width and height in twips, 15 to the pixel: the category list's {0,
// -15, 1395, 345} is 93 by 23 pixels and starts one pixel above the client area. Neighbouring
// buttons overlap by one pixel column: Quit ends at 510, Setup starts at 495.
ui::WindowLayout Make() {
  // Designated initializers must keep the order in which the members are declared.
  return {
      .name = "main",
      .caption = kAppTitle,
      .style = ui::WindowStyle::MainStrip,
      // Place and size come from the settings and the options at start-up.
      .client = {0, 0, 3105, 1440},
      .font = {"MS Sans Serif", 8.25, false},
      .background = ui::Rgb{192, 192, 192},
      .controls = {
          {.name = kCategories, .kind = Kind::DropList, .rect = {0, -15, 1395, 345},
           .help = "Select Category", .spoken = "Category", .font = kArial9, .background = kBlack,
           .foreground = ui::Rgb{0, 255, 255}},
          {.name = kEngines, .kind = Kind::DropList, .rect = {1395, -15, 1710, 345},
           .help = "Select Engine", .spoken = "Engine", .font = kArial9, .background = kBlack,
           .foreground = ui::Rgb{128, 255, 255}},
          {.name = kKeywords, .kind = Kind::KeywordBox, .rect = {0, 330, 3105, 360},
           .help = "Type Keyword(s)", .spoken = "Keywords",
           .font = {"Arial", 9.75, false}, .background = kBlack,
           .foreground = ui::Rgb{255, 255, 0}},
          {.name = kQuit, .kind = Kind::PictureButton, .rect = {0, 705, 510, 435},
           .help = "Quit", .spoken = "Quit", .art = Art::Quit},
          {.name = kSetup, .kind = Kind::PictureButton, .rect = {495, 705, 570, 435},
           .help = "Setup", .spoken = "Setup", .art = Art::Setup},
          {.name = kLogo, .kind = Kind::PictureButton, .rect = {1050, 705, 960, 435},
           .help = "Go To Engine Homepage", .spoken = "Home page"},  // then "of" the engine shown
          {.name = kAdvanced, .kind = Kind::PictureButton, .rect = {1995, 705, 540, 435},
           .help = "Go to Advanced Searchpage", .spoken = "Advanced search",
           .art = Art::Advanced},
          {.name = kSearch, .kind = Kind::PictureButton, .rect = {2520, 705, 570, 435},
           .help = "Search Now!", .spoken = "Search", .art = Art::Search},
          {.name = kHelpBar, .kind = Kind::Label, .rect = {0, 1170, 3090, 255}, .border = true},
          // The client end of the browser's DDE conversation; never seen.
          {.name = kDdeLink, .kind = Kind::Label, .rect = {840, 1575, 645, 225},
           .caption = "Label1", .border = true, .visible = false},
      },
  };
}

}  // namespace

// The layout is constructed once, on the first call, and the reference stays good until the
// program ends.
const ui::WindowLayout& MainWindowLayout() {
  static const ui::WindowLayout layout = Make();
  return layout;
}

}  // namespace fendrel
