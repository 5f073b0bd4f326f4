#pragma once

#include <functional>

namespace fendrel {

namespace ui {
class BuiltWindow;
class CheckBox;
class OptionButton;
class PictureButton;
}  // namespace ui

struct ProgramRecord;

// The "General" tab: browser choice, history clearing and the two options.
// Only the user's clicks change the record; showing values from code does not.
class GeneralTab {
 public:
  GeneralTab(ProgramRecord& record, ui::BuiltWindow& window);

  // The options and the browser as the record holds them, and the browser
  // options' enabled states that detection left.
  void ShowOptions();
  // The glowing drum while there is history to clear, else the plain one.
  void ShowDrums(bool has_history);
  bool OnTopTicked() const;

  void OnClearHistory(std::function<void()> handler);

 private:
  ProgramRecord& record_;
  ui::OptionButton& option1_;
  ui::OptionButton& option2_;
  ui::OptionButton& option3_;
  ui::PictureButton& drum_glowing_;
  ui::PictureButton& drum_plain_;
  ui::CheckBox& ontop_;
  ui::CheckBox& stat_bar_;
};

}  // namespace fendrel
