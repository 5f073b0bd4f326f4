#include "ui/edit/EditLayout.h"

// Controls name only what differs from the defaults; g++ 12 warns about the
// members a designated initializer leaves out.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace fendrel {

namespace {

using ui::Kind;

ui::ControlLayout Caption(const char* name, const char* text, ui::TwipsRect rect) {
  return {.name = name, .kind = Kind::Label, .rect = rect, .caption = text,
          .container = "Mh3dFrame2"};
}

ui::ControlLayout Box(const char* name, ui::TwipsRect rect) {
  return {.name = name, .kind = Kind::TextBox, .rect = rect, .container = "Mh3dFrame2"};
}

ui::WindowLayout Make() {
  return {
      .name = "edit",
      .caption = "",  // set at each opening
      .style = ui::WindowStyle::ToolDialog,
      .client = {1545, 5010, 4725, 3705},
      .font = {"MS Sans Serif", 8.25, false},
      .controls = {
          {.name = "Mh3dFrame2", .kind = Kind::Panel, .rect = {0, 105, 4740, 3165}},
          Caption("Label1", "Name:", {105, 105, 645, 225}),
          Box("Text1", {1365, 105, 1485, 285}),
          Caption("Label2", "Category:", {105, 420, 750, 225}),
          Box("Text2", {1365, 420, 1485, 285}),
          {.name = "Image1", .kind = Kind::Image, .rect = {3360, 210, 960, 450},
           .container = "Mh3dFrame2", .border = true},
          Caption("Label5", "Main URL :", {105, 945, 1065, 225}),
          Box("h_address", {1365, 945, 3165, 285}),
          Caption("Label6", "Advanced URL :", {105, 1365, 1275, 225}),
          Box("a_address", {1365, 1365, 3165, 285}),
          Caption("Label8", "Search Prefix :", {105, 1785, 1170, 225}),
          Box("prefix_spec", {1365, 1785, 3165, 285}),
          Caption("Label10", "Search Suffix :", {105, 2205, 1170, 225}),
          Box("suffix_spec", {1365, 2205, 3165, 285}),
          Caption("Label16", "Search Logo :", {105, 2625, 1170, 225}),
          Box("pic_path", {1365, 2625, 2745, 285}),
          {.name = "Command4", .kind = Kind::PushButton, .rect = {4200, 2625, 330, 330},
           .caption = "..", .container = "Mh3dFrame2"},
          {.name = "Label3", .kind = Kind::Label, .rect = {0, 3360, 2745, 330}, .border = true},
          {.name = "Command1", .kind = Kind::PushButton, .rect = {2835, 3360, 855, 330},
           .caption = "OK"},
          {.name = "Command3", .kind = Kind::PushButton, .rect = {3780, 3360, 855, 330},
           .caption = "Cancel"},
      },
  };
}

}  // namespace

const ui::WindowLayout& EditWindowLayout() {
  static const ui::WindowLayout layout = Make();
  return layout;
}

}  // namespace fendrel
