#pragma once

#include <string>

#include "ui/help/HelpTables.h"

namespace fendrel {

namespace ui {
class BuiltWindow;
class Label;
}  // namespace ui

// A window's help bar: the hover component of the window reports the control
// under the pointer, and the label shows that control's text from the
// window's table. The text stays until the next report.
class HelpBar {
 public:
  HelpBar(ui::BuiltWindow& window, ui::Label& label, const HelpTable& table);

  void SetCaption(const std::string& control_name);

 private:
  ui::Label& label_;
  const HelpTable& table_;
};

}  // namespace fendrel
