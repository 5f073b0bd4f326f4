#include "ui/controls/Layout.h"

namespace fendrel::ui {

const ControlSpec* WindowSpec::Find(const std::string& control_name) const {
  for (const ControlSpec& control : controls) {
    if (control.name == control_name) return &control;
  }
  return nullptr;
}

}  // namespace fendrel::ui
