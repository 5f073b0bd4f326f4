#pragma once

#include <string>

namespace fendrel {

namespace ui {
class BuiltWindow;
class Label;
struct WindowLayout;
}  // namespace ui

// The help text of the layout's row of that name; empty for a name with no
// row or a row without help. Names compare exactly.
std::string HelpText(const ui::WindowLayout& layout, const std::string& control_name);

// A window's help bar: the hover component of the window reports the control
// under the pointer, and the label shows the help text of that control's row
// in the window's layout. The text stays until the next report.
class HelpBar {
 public:
  HelpBar(ui::BuiltWindow& window, ui::Label& label);

  void SetCaption(const std::string& control_name);

 private:
  ui::Label& label_;
  const ui::WindowLayout& layout_;
};

}  // namespace fendrel
