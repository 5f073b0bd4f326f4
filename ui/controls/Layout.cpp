/*
 * Derives facts from a window's declared layout: which controls need a focus outline, what name a
 * control is spoken by, and which control bears a given name.
 */
#include "ui/controls/Layout.h"

#include <algorithm>

namespace fendrel::ui {

bool HasFocusOutline(const ControlLayout& control) {
  switch (control.kind) {
    case Kind::DropList:
    case Kind::KeywordBox:
    case Kind::ChoiceBox:
    case Kind::TextBox:
    case Kind::ColumnList:
      break;
    default:
      return false;
  }
  if (!control.background) return false;
  const Rgb& back = *control.background;
  // Lightness as hue, saturation and lightness measure it.
  const int lightness =
      (std::max({back.r, back.g, back.b}) + std::min({back.r, back.g, back.b})) / 2;
  // Pure blue gives (255 + 0) / 2 = 127 and counts as dark; a mid grey of 128 does not.
  return lightness < 128;
}

std::string AccessibleName(const ControlLayout& control) {
  if (!control.spoken.empty()) return control.spoken;
  if (control.kind == Kind::Label) return {};
  return control.caption;
}

// The first match wins, and the result points into this layout's own list.
const ControlLayout* WindowLayout::Find(const std::string& control_name) const {
  for (const ControlLayout& control : controls) {
    if (control.name == control_name) return &control;
  }
  return nullptr;
}

}  // namespace fendrel::ui
