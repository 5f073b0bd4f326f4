#include "ui/help/HelpBar.h"

#include "ui/controls/Toolkit.h"

namespace fendrel {

HelpBar::HelpBar(ui::BuiltWindow& window, ui::Label& label, const HelpTable& table)
    : label_(label), table_(table) {
  window.OnHover([this](const std::string& name) { SetCaption(name); });
}

void HelpBar::SetCaption(const std::string& control_name) {
  label_.SetText(HelpText(table_, control_name));
}

}  // namespace fendrel
