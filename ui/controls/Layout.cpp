#include "ui/controls/Layout.h"

namespace fendrel::ui {

const ControlLayout* WindowLayout::Find(const std::string& control_name) const {
  for (const ControlLayout& control : controls) {
    if (control.name == control_name) return &control;
  }
  return nullptr;
}

}  // namespace fendrel::ui
