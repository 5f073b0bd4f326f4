#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "ui/controls/Controls.h"

namespace fendrel::ui {

// A control's designed name, declared once beside its window's layout. The
// type says which window's layout declares it (Window, a tag) and through
// which interface the window logic uses it (T), so a misspelt name, or the
// name of another window's control, does not compile.
template <typename Window, typename T = Control>
struct ControlName {
  constexpr explicit ControlName(std::string_view name) : text(name) {}
  // A control's name also names it through the interfaces its own derives from.
  template <typename U>
  requires std::is_base_of_v<T, U>
  constexpr ControlName(ControlName<Window, U> name) : text(name.text) {}  // NOLINT

  // The layout rows, the hover reports and the tests' scripts know it as text.
  operator std::string() const { return std::string(text); }  // NOLINT

  bool operator==(const ControlName&) const = default;
  friend bool operator==(const ControlName& name, std::string_view text) {
    return name.text == text;
  }
  // Test messages name the control.
  template <typename Stream>
  friend Stream& operator<<(Stream& out, const ControlName& name) requires requires {
    out << name.text;
  }
  {
    out << name.text;
    return out;
  }

  std::string_view text;
};

}  // namespace fendrel::ui
