/*
 * Ties the browser options, the two check boxes and the history drums to the program record.
 * Clicks write into the record through handlers set in the constructor, while ShowOptions copies
 * the other way, so it has to run again whenever the record changes elsewhere. For the drums the
 * caller says whether there is history and supplies the clearing action.
 */
#include "ui/setup/GeneralTab.h"

#include "app/ProgramRecord.h"

namespace fendrel {

GeneralTab::GeneralTab(ProgramRecord& record, ui::ControlsOf<setup_controls::Tag> controls)
    : record_(record),
      explorer_option_(controls.Get(setup_controls::kExplorer)),
      navigator_option_(controls.Get(setup_controls::kNavigator)),
      default_option_(controls.Get(setup_controls::kDefaultBrowser)),
      drum_glowing_(controls.Get(setup_controls::kDrumGlowing)),
      drum_plain_(controls.Get(setup_controls::kDrum)),
      on_top_box_(controls.Get(setup_controls::kOnTop)),
      help_bars_box_(controls.Get(setup_controls::kHelpBars)) {
  // The handlers capture this, so the tab must stay at its address for as long as its controls can
  // be clicked.
  on_top_box_.OnClick([this] { record_.AlwaysOnTop = on_top_box_.Checked() ? 1 : 0; });
  help_bars_box_.OnClick([this] { record_.HelpBarsOn = help_bars_box_.Checked() ? 1 : 0; });
  explorer_option_.OnClick([this] { record_.BrowserChoice = "IE"; });
  navigator_option_.OnClick([this] { record_.BrowserChoice = "NN"; });
  default_option_.OnClick([this] { record_.BrowserChoice = kDefaultBrowserChoice; });
}

void GeneralTab::OnClearHistory(std::function<void()> handler) {
  drum_glowing_.OnClick(std::move(handler));
}

void GeneralTab::ShowOptions() {
  // Only 1 shows as ticked: the main window treats any other value as off.
  help_bars_box_.SetChecked(record_.HelpBarsOn == 1);
  on_top_box_.SetChecked(record_.AlwaysOnTop == 1);
  // Any choice naming no browser shows the Navigator option, as it always has.
  ui::OptionButton& selected = record_.BrowserChoice == "IE"                    ? explorer_option_
                               : record_.BrowserChoice == kDefaultBrowserChoice ? default_option_
                                                                                : navigator_option_;
  selected.SetChecked(true);
  // With "IE" recorded, Explorer is ticked above and the other two lose their ticks here.
  for (ui::OptionButton* option : {&explorer_option_, &navigator_option_, &default_option_}) {
    if (option != &selected) option->SetChecked(false);
  }
  const BrowserOptionStates& states = record_.BrowserOptions;
  explorer_option_.SetEnabled(states.Option1Enabled);
  navigator_option_.SetEnabled(states.Option2Enabled);
  default_option_.SetEnabled(states.Option3Enabled);
  // A disabled option loses its tick even when it is the recorded choice: "NN" with Option2Enabled
  // false leaves all three unticked, while the record still says "NN".
  if (!states.Option1Enabled) explorer_option_.SetChecked(false);
  if (!states.Option2Enabled) navigator_option_.SetChecked(false);
  if (!states.Option3Enabled) default_option_.SetChecked(false);
}

void GeneralTab::ShowDrums(bool has_history) {
  drum_glowing_.SetVisible(has_history);
  drum_plain_.SetVisible(!has_history);
}

bool GeneralTab::OnTopTicked() const { return on_top_box_.Checked(); }

}  // namespace fendrel
