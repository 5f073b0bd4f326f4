/*
 * Describes the engine editor's window as data for a toolkit to build. Make() lists the controls,
 * with Caption() and Box() filling in the rows that repeat, and EditWindowLayout() hands out the
 * single result. Everything but the help bar, OK and Cancel sits in the panel, so those positions
 * count from the panel's corner. The order of the rows is also the order of the Tab key.
 */
#include "ui/edit/EditLayout.h"

// Controls name only what differs from the defaults; g++ 12 warns about the
// members a designated initializer leaves out.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace fendrel {

namespace {

using ui::Kind;
using namespace edit_controls;

// Sets no help text, so pointing at a caption blanks the help bar.
ui::ControlLayout Caption(Name<ui::Label> name, const char* text, ui::TwipsRect rect) {
  return {.name = name, .kind = Kind::Label, .rect = rect, .caption = text, .container = kPanel};
}

// A box is named as its caption is, without the colon.
ui::ControlLayout Box(Name<ui::TextBox> name, ui::TwipsRect rect, const char* help,
                      const char* spoken) {
  // The fields must keep the order in which ControlLayout declares them, or the initializer does
  // not compile; those left out take the defaults given there, such as visible and enabled.
  return {.name = name, .kind = Kind::TextBox, .rect = rect, .help = help, .spoken = spoken,
          .container = kPanel};
}

// Sizes are in twips and depend on each other. The logo path box ends at 1365 + 2745 = 4110 and
// the browse button starts at 4200, a gap of 90 twips or 6 pixels; the button ends at 4530, level
// with the wide boxes (1365 + 3165). The panel ends at 105 + 3165 = 3270, 90 above the bottom row
// at 3360.
ui::WindowLayout Make() {
  return {
      .name = "edit",
      .caption = "",  // set at each opening
      .style = ui::WindowStyle::ToolDialog,
      .client = {1545, 5010, 4725, 3705},
      .font = {"MS Sans Serif", 8.25, false},
      .controls = {
          {.name = kPanel, .kind = Kind::Panel, .rect = {0, 105, 4740, 3165}, .spoken = "Engine"},
          Caption(kNameCaption, "Name:", {105, 105, 645, 225}),
          Box(kName, {1365, 105, 1485, 285}, "Engine Name", "Name"),
          Caption(kCategoryCaption, "Category:", {105, 420, 750, 225}),
          Box(kCategory, {1365, 420, 1485, 285}, "Engine Category", "Category"),
          {.name = kLogo, .kind = Kind::Image, .rect = {3360, 210, 960, 450},
           .help = "Engine Logo", .spoken = "Logo", .container = kPanel, .border = true},
          Caption(kHomeCaption, "Main URL :", {105, 945, 1065, 225}),
          Box(kHome, {1365, 945, 3165, 285}, "Engine Homepage Address",
              "Main URL"),
          Caption(kAdvancedCaption, "Advanced URL :", {105, 1365, 1275, 225}),
          Box(kAdvanced, {1365, 1365, 3165, 285}, "Engine Advanced Search Address",
              "Advanced URL"),
          Caption(kPrefixCaption, "Search Prefix :", {105, 1785, 1170, 225}),
          Box(kPrefix, {1365, 1785, 3165, 285}, "Search Prefix (=before Keyword)",
              "Search Prefix"),
          Caption(kSuffixCaption, "Search Suffix :", {105, 2205, 1170, 225}),
          Box(kSuffix, {1365, 2205, 3165, 285}, "Search Suffix (=after Keyword)",
              "Search Suffix"),
          Caption(kLogoPathCaption, "Search Logo :", {105, 2625, 1170, 225}),
          Box(kLogoPath, {1365, 2625, 2745, 285}, "Path to the Engine's Logo", "Search Logo"),
          {.name = kBrowse, .kind = Kind::PushButton, .rect = {4200, 2625, 330, 330},
           .caption = "..", .help = "Set Path to the Engine's Logo", .spoken = "Choose logo file",
           .container = kPanel},
          {.name = kHelpBar, .kind = Kind::Label, .rect = {0, 3360, 2745, 330}, .border = true},
          {.name = kOk, .kind = Kind::PushButton, .rect = {2835, 3360, 855, 330},
           .caption = "OK", .help = "Accept Changes"},
          {.name = kCancel, .kind = Kind::PushButton, .rect = {3780, 3360, 855, 330},
           .caption = "Cancel", .help = "Cancel Changes"},
      },
  };
}

}  // namespace

const ui::WindowLayout& EditWindowLayout() {
  // Built on the first call and kept until the program ends, so references to the layout, such as
  // the one a HelpBar holds, stay valid.
  static const ui::WindowLayout layout = Make();
  return layout;
}

}  // namespace fendrel
