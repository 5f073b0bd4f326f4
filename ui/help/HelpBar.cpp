/*
 * Turns each hover report into label text by looking the name up in the window's layout, which
 * must outlive the HelpBar.
 */
#include "ui/help/HelpBar.h"

#include "ui/controls/Toolkit.h"

namespace fendrel {

std::string HelpText(const ui::WindowLayout& layout, const std::string& control_name) {
  for (const ui::ControlLayout& control : layout.controls) {
    if (control.name == control_name) return control.help;
  }
  // The editor window's own name, "edit", ends here and blanks the bar.
  return {};
}

HelpBar::HelpBar(ui::BuiltWindow& window, ui::Label& label)
    : label_(label), layout_(window.Layout()) {
  window.OnHover([this](const std::string& name) { SetCaption(name); });
}

void HelpBar::SetCaption(const std::string& control_name) {
  label_.SetText(HelpText(layout_, control_name));
}

}  // namespace fendrel
