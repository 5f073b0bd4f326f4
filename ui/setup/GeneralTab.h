#pragma once

#include <functional>

#include "ui/controls/Toolkit.h"
#include "ui/setup/SetupLayout.h"

namespace fendrel {

struct ProgramRecord;

// The "General" tab: browser choice, history clearing and the two options.
// Only the user's clicks change the record; showing values from code does not.
class GeneralTab {
 public:
  GeneralTab(ProgramRecord& record, ui::ControlsOf<setup_controls::Tag> controls);

  // The options and the browser as the record holds them, and the browser
  // options' enabled states that detection left.
  void ShowOptions();
  // The glowing drum while there is history to clear, else the plain one.
  void ShowDrums(bool has_history);
  bool OnTopTicked() const;

  void OnClearHistory(std::function<void()> handler);

 private:
  ProgramRecord& record_;
  ui::OptionButton& explorer_option_;
  ui::OptionButton& navigator_option_;
  ui::OptionButton& default_option_;
  ui::PictureButton& drum_glowing_;
  ui::PictureButton& drum_plain_;
  ui::CheckBox& on_top_box_;
  ui::CheckBox& help_bars_box_;
};

}  // namespace fendrel
