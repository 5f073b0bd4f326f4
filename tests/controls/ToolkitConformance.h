#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ui/controls/Toolkit.h"

namespace fendrel::ui::conformance {

// What screen readers get of a control.
struct Spoken {
  std::string name;
  std::string description;
  bool operator==(const Spoken&) const = default;
};
// Line breaks shown as \r and \n.
void PrintTo(const Spoken& spoken, std::ostream* out);

// What an open drop-down list draws its lines with.
struct ListLook {
  Rgb background;
  Rgb text;
  int font_pixels = 0;  // the font's height, in the pixels the toolkit places windows in
  bool operator==(const ListLook&) const = default;
};
void PrintTo(const ListLook& look, std::ostream* out);

// What the cases need of a toolkit beyond its interface: a fresh toolkit, a
// way to let it handle what is waiting, the user's ways in, and what the
// system tells of its windows.
struct ToolkitHarness {
  std::string name;
  std::function<std::unique_ptr<Toolkit>()> make;
  std::function<void(Toolkit&)> settle;
  // A click on a push button of a shown window.
  std::function<void(Toolkit&, BuiltWindow&, const std::string& button)> click;
  // Minimizing a shown window from its frame; true once it is minimized.
  std::function<bool(Toolkit&, Window&)> minimize;
  // Opening a drop-down list of a shown window, moving the pointer over a
  // line and closing the list without a choice (Escape); true when the open
  // list showed that line as its selection and then closed.
  std::function<bool(Toolkit&, BuiltWindow&, const std::string& list, int passed_over)>
      dismiss_list;
  // True while a window is minimized, as its frame shows it.
  std::function<bool(Toolkit&, Window&)> minimized;
  // A control's name and description, asked for as a screen reader asks.
  std::function<Spoken(Toolkit&, BuiltWindow&, const std::string& control)> spoken;
  // The screen's pixels per designed pixel (1/96 inch) where a shown window
  // is, in the pixels the toolkit places windows in, as the system tells it.
  std::function<double(Toolkit&, Window&)> screen_scale;
  // A control's place among the controls that share its container, as the
  // system stacks them: the lower, the further back.
  std::function<int(Toolkit&, BuiltWindow&, const std::string& control)> stack_place;
  // Opening a drop-down list or the keyword box's list of a shown window:
  // what the open list draws with, as the system paints it; none when it
  // did not open. The list is closed again.
  std::function<std::optional<ListLook>(Toolkit&, BuiltWindow&, const std::string& list)>
      open_list_look;
};

// The same cases for every toolkit: instantiate with
//   INSTANTIATE_TEST_SUITE_P(Name, ToolkitConformance, testing::Values(harness), HarnessName);
class ToolkitConformance : public ::testing::TestWithParam<ToolkitHarness> {
 protected:
  void SetUp() override;
  void TearDown() override;

  Toolkit& toolkit() { return *toolkit_; }
  BuiltWindow& Build(const WindowLayout& layout);
  void Settle();

 private:
  std::unique_ptr<Toolkit> toolkit_;
  std::vector<std::unique_ptr<BuiltWindow>> windows_;
};

std::string HarnessName(const ::testing::TestParamInfo<ToolkitHarness>& info);
// Names the harness in test output.
inline void PrintTo(const ToolkitHarness& harness, std::ostream* out) { *out << harness.name; }

// True when the control gives the interface its kind stands for, and no more
// narrower one (a push button is no picture button, a check box no option).
bool GivesInterfaceOf(Control* control, Kind kind);

}  // namespace fendrel::ui::conformance
