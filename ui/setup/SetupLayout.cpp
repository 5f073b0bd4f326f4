#include "ui/setup/SetupLayout.h"

// Controls name only what differs from the defaults; g++ 12 warns about the
// members a designated initializer leaves out.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "app/Version.h"

namespace fendrel {

namespace {

using ui::Art;
using ui::Kind;

constexpr ui::Rgb kBlack{0, 0, 0};
constexpr ui::Rgb kCyan{0, 255, 255};

ui::WindowLayout Make() {
  const std::string version = std::string("Fendrel version ") + kVersion + "\nWeb search launcher";
  return {
      .name = "setup",
      .caption = "Fendrel SETUP",
      .style = ui::WindowStyle::ToolDialog,
      .client = {3885, 4470, 4980, 3705},
      .font = {"MS Sans Serif", 8.25, false},
      .controls = {
          {.name = "SSTab1", .kind = Kind::Tabs, .rect = {0, 0, 4950, 3270},
           .items = {"Engines", "General", "About"}, .current = 2},
          {.name = "Label2", .kind = Kind::Label, .rect = {0, 3360, 3585, 330}, .border = true},
          {.name = "Command4", .kind = Kind::PushButton, .rect = {3675, 3360, 960, 330},
           .caption = "Done"},

          // Engines
          {.name = "Mh3dFrame1", .kind = Kind::Panel, .rect = {105, 420, 4740, 2745},
           .container = "SSTab1", .page = 0},
          {.name = "E_list", .kind = Kind::ColumnList, .rect = {105, 105, 3270, 2490},
           .container = "Mh3dFrame1", .background = kBlack, .foreground = kCyan,
           .items = {"id.", "Category", "Engine Name"}, .ratios = {5, 17, 20}},
          {.name = "command3", .kind = Kind::PushButton, .rect = {3570, 420, 960, 330},
           .caption = "Edit   >>", .container = "Mh3dFrame1"},
          {.name = "Command6", .kind = Kind::PushButton, .rect = {3570, 945, 960, 330},
           .caption = "Add   >>", .container = "Mh3dFrame1"},
          {.name = "Command7", .kind = Kind::PushButton, .rect = {3570, 1470, 960, 330},
           .caption = "Delete", .container = "Mh3dFrame1"},
          {.name = "Label3", .kind = Kind::Label, .rect = {3675, 2040, 855, 225},
           .caption = "Startup id.", .container = "Mh3dFrame1"},
          {.name = "total", .kind = Kind::ChoiceBox, .rect = {3645, 2265, 750, 315},
           .container = "Mh3dFrame1", .foreground = kBlack},

          // General
          {.name = "Frame1", .kind = Kind::Frame, .rect = {210, 525, 2640, 1065},
           .caption = "Choose Browser", .container = "SSTab1", .page = 1},
          // Three options in the frame designed for two: from where the first
          // was, 240 twips apart and as high as the check boxes below, so the
          // third ends above the frame's bottom line.
          {.name = "Option1", .kind = Kind::OptionButton, .rect = {420, 315, 1695, 225},
           .caption = "Internet Explorer", .container = "Frame1"},
          {.name = "Option2", .kind = Kind::OptionButton, .rect = {420, 555, 1800, 225},
           .caption = "Netscape Navigator", .container = "Frame1", .checked = true},
          {.name = "Option3", .kind = Kind::OptionButton, .rect = {420, 795, 1800, 225},
           .caption = "Default browser", .container = "Frame1"},
          {.name = "Frame2", .kind = Kind::Frame, .rect = {3045, 525, 1695, 1065},
           .caption = "    Clear History", .container = "SSTab1", .page = 1},
          {.name = "Mh3dCommand1", .kind = Kind::PictureButton, .rect = {525, 420, 540, 540},
           .container = "Frame2", .art = Art::DrumGlowing},
          {.name = "Mh3dCommand2", .kind = Kind::PictureButton, .rect = {525, 420, 540, 540},
           .container = "Frame2", .visible = false, .art = Art::Drum},
          {.name = "Frame3", .kind = Kind::Frame, .rect = {210, 1785, 4530, 1065},
           .caption = "Options", .container = "SSTab1", .page = 1},
          {.name = "ontop", .kind = Kind::CheckBox, .rect = {420, 420, 1485, 225},
           .caption = "Always on top", .container = "Frame3"},
          {.name = "stat_bar", .kind = Kind::CheckBox, .rect = {420, 735, 1170, 225},
           .caption = "Helpbars", .container = "Frame3", .checked = true},
          {.name = "Check1", .kind = Kind::CheckBox, .rect = {2205, 420, 1065, 225},
           .caption = "Not used", .container = "Frame3", .enabled = false},
          {.name = "Check2", .kind = Kind::CheckBox, .rect = {2205, 735, 1065, 225},
           .caption = "Not used", .container = "Frame3", .enabled = false},

          // About
          {.name = "Picture2", .kind = Kind::Picture, .rect = {105, 630, 1635, 540},
           .container = "SSTab1", .page = 2, .art = Art::Banner},
          {.name = "Label1", .kind = Kind::Label, .rect = {525, 1155, 960, 225},
           .caption = "presents:", .container = "SSTab1", .page = 2,
           .font = {"Arial", 9.75, true}},
          {.name = "Picture1", .kind = Kind::Picture, .rect = {105, 1470, 1635, 1560},
           .container = "SSTab1", .page = 2, .art = Art::AboutLogo},
          {.name = "Label4", .kind = Kind::Label, .rect = {1890, 1470, 2955, 645},
           .caption = version, .container = "SSTab1", .page = 2,
           .font = {"MS Sans Serif", 8.25, true}, .background = kBlack,
           .foreground = ui::Rgb{255, 255, 0}},
      },
  };
}

}  // namespace

const ui::WindowLayout& SetupWindowLayout() {
  static const ui::WindowLayout layout = Make();
  return layout;
}

}  // namespace fendrel
