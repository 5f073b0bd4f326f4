/*
 * Describes the setup window as data: one table gives each control's role name, kind, place, texts
 * and starting state, and the names from setup_controls are the keys by which the tabs' code later
 * fetches the built controls. SetupWindow hands the table to the toolkit to build, then runs its
 * load routine, which replaces some starting states with those in the program record. A control's
 * place in the window comes from its container and, directly on the tab control, its page number,
 * so moving a container moves everything inside it.
 */
#include "ui/setup/SetupLayout.h"

// Controls name only what differs from the defaults; g++ 12 warns about the
// members a designated initializer leaves out.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "app/Version.h"

namespace fendrel {

namespace {

using ui::Art;
using ui::Kind;
using namespace setup_controls;

// Used both as a background, for the engine list and the version text, and as the start-up box's
// text colour, so a change here shows in all three.
constexpr ui::Rgb kBlack{0, 0, 0};
constexpr ui::Rgb kCyan{0, 255, 255};

// Rectangles are left, top, width and height in twips, 15 to a pixel, so the client area of 4980
// by 3705 comes to 332 by 247 pixels. Positions count from the container's corner: the third
// browser option starts at 795 and is 225 high, so it ends at 1020, inside its frame's height of
// 1065. Check that sum whenever a control is added or made taller, and check the container's width
// in the same way.
ui::WindowLayout Make() {
  // The line break puts the description under the version number; the label that shows both is 645
  // twips high, which is 43 pixels.
  const std::string version = std::string("Fendrel version ") + kVersion + "\nWeb search launcher";
  // Each container stands before the controls in it, and the designators follow the members'
  // declared order, which C++20 demands. Pages count from 0, so current = 2 starts the window on
  // "About". The two drums share one rectangle and begin with only the glowing one visible;
  // GeneralTab::ShowDrums swaps them, so their rectangles have to stay equal. The ticks on
  // Navigator and Helpbars are starting values that ShowOptions overwrites from the record. The
  // engine list needs one ratio per heading, three of each here.
  return {
      .name = "setup",
      .caption = "Fendrel SETUP",
      .style = ui::WindowStyle::ToolDialog,
      .client = {3885, 4470, 4980, 3705},
      .font = {"MS Sans Serif", 8.25, false},
      .controls = {
          {.name = kTabs, .kind = Kind::Tabs, .rect = {0, 0, 4950, 3270},
           .spoken = "Setup pages", .items = {"Engines", "General", "About"}, .current = 2},
          {.name = kHelpBar, .kind = Kind::Label, .rect = {0, 3360, 3585, 330}, .border = true},
          {.name = kDone, .kind = Kind::PushButton, .rect = {3675, 3360, 960, 330},
           .caption = "Done", .help = "Return to the Main Menu"},

          // Engines
          {.name = kEnginesPanel, .kind = Kind::Panel, .rect = {105, 420, 4740, 2745},
           .spoken = "Engines", .container = kTabs, .page = 0},
          {.name = kEngineList, .kind = Kind::ColumnList, .rect = {105, 105, 3270, 2490},
           .help = "Click Entry to Select, Click Header to Sort", .spoken = "Engine list",
           .container = kEnginesPanel,
           .background = kBlack, .foreground = kCyan,
           .items = {"id.", "Category", "Engine Name"}, .ratios = {5, 17, 20}},
          {.name = kEdit, .kind = Kind::PushButton, .rect = {3570, 420, 960, 330},
           .caption = "Edit   >>", .help = "Edit the Selected Entry", .container = kEnginesPanel},
          {.name = kAdd, .kind = Kind::PushButton, .rect = {3570, 945, 960, 330},
           .caption = "Add   >>", .help = "Add an Entry", .container = kEnginesPanel},
          {.name = kDelete, .kind = Kind::PushButton, .rect = {3570, 1470, 960, 330},
           .caption = "Delete", .help = "Delete the Selected Entry", .container = kEnginesPanel},
          {.name = kStartupCaption, .kind = Kind::Label, .rect = {3675, 2040, 855, 225},
           .caption = "Startup id.", .container = kEnginesPanel},
          {.name = kStartupBox, .kind = Kind::ChoiceBox, .rect = {3645, 2265, 750, 315},
           .help = "Select id. to use at Startup", .spoken = "Startup id.",
           .container = kEnginesPanel,
           .foreground = kBlack},

          // General
          {.name = kBrowserFrame, .kind = Kind::Frame, .rect = {210, 525, 2640, 1065},
           .caption = "Choose Browser", .container = kTabs, .page = 1},
          // Three options in the frame designed for two: from where the first
          // was, 240 twips apart and as high as the check boxes below, so the
          // third ends above the frame's bottom line.
          {.name = kExplorer, .kind = Kind::OptionButton, .rect = {420, 315, 1695, 225},
           .caption = "Internet Explorer", .help = "Choose Internet Explorer as your Browser",
           .container = kBrowserFrame},
          {.name = kNavigator, .kind = Kind::OptionButton, .rect = {420, 555, 1800, 225},
           .caption = "Netscape Navigator", .help = "Choose Netscape Navigator as your Browser",
           .container = kBrowserFrame, .checked = true},
          {.name = kDefaultBrowser, .kind = Kind::OptionButton, .rect = {420, 795, 1800, 225},
           .caption = "Default browser", .help = "Choose your Default Browser",
           .container = kBrowserFrame},
          {.name = kHistoryFrame, .kind = Kind::Frame, .rect = {3045, 525, 1695, 1065},
           .caption = "    Clear History", .help = "Clear Search History", .spoken = "Clear History",
           .container = kTabs,
           .page = 1},
          {.name = kDrumGlowing, .kind = Kind::PictureButton, .rect = {525, 420, 540, 540},
           .spoken = "Clear history", .container = kHistoryFrame, .art = Art::DrumGlowing},
          {.name = kDrum, .kind = Kind::PictureButton, .rect = {525, 420, 540, 540},
           .spoken = "History is empty", .container = kHistoryFrame, .visible = false, .art = Art::Drum},
          {.name = kOptionsFrame, .kind = Kind::Frame, .rect = {210, 1785, 4530, 1065},
           .caption = "Options", .container = kTabs, .page = 1},
          {.name = kOnTop, .kind = Kind::CheckBox, .rect = {420, 420, 1485, 225},
           .caption = "Always on top", .help = "Keep Windows On Top", .container = kOptionsFrame},
          {.name = kHelpBars, .kind = Kind::CheckBox, .rect = {420, 735, 1170, 225},
           .caption = "Helpbars", .help = "Remove This Helpbar", .container = kOptionsFrame,
           .checked = true},
          {.name = kUnused1, .kind = Kind::CheckBox, .rect = {2205, 420, 1065, 225},
           .caption = "Not used", .help = "For Future Use", .container = kOptionsFrame,
           .enabled = false},
          {.name = kUnused2, .kind = Kind::CheckBox, .rect = {2205, 735, 1065, 225},
           .caption = "Not used", .help = "For Future Use", .container = kOptionsFrame,
           .enabled = false},

          // About
          {.name = kBanner, .kind = Kind::Picture, .rect = {105, 630, 1635, 540},
           .spoken = "Fendrel", .container = kTabs, .page = 2, .art = Art::Banner},
          {.name = kPresents, .kind = Kind::Label, .rect = {525, 1155, 960, 225},
           .caption = "presents:", .container = kTabs, .page = 2,
           .font = {"Arial", 9.75, true}},
          {.name = kAboutLogo, .kind = Kind::Picture, .rect = {105, 1470, 1635, 1560},
           .spoken = "Fendrel logo", .container = kTabs, .page = 2, .art = Art::AboutLogo},
          {.name = kVersionText, .kind = Kind::Label, .rect = {1890, 1470, 2955, 645},
           .caption = version, .container = kTabs, .page = 2,
           .font = {"MS Sans Serif", 8.25, true}, .background = kBlack,
           .foreground = ui::Rgb{255, 255, 0}},
      },
  };
}

}  // namespace

const ui::WindowLayout& SetupWindowLayout() {
  // Built at the first call and kept until the program ends, so callers may hold on to the
  // reference. Later calls return the same table without building the texts again.
  static const ui::WindowLayout layout = Make();
  return layout;
}

}  // namespace fendrel
