#include "ui/setup/GeneralTab.h"

#include "app/ProgramRecord.h"
#include "ui/controls/Toolkit.h"

namespace fendrel {

GeneralTab::GeneralTab(ProgramRecord& record, ui::BuiltWindow& window)
    : record_(record),
      option1_(window.Get<ui::OptionButton>("Option1")),
      option2_(window.Get<ui::OptionButton>("Option2")),
      option3_(window.Get<ui::OptionButton>("Option3")),
      drum_glowing_(window.Get<ui::PictureButton>("Mh3dCommand1")),
      drum_plain_(window.Get<ui::PictureButton>("Mh3dCommand2")),
      ontop_(window.Get<ui::CheckBox>("ontop")),
      stat_bar_(window.Get<ui::CheckBox>("stat_bar")) {
  ontop_.OnClick([this] { record_.AlwaysOnTop = ontop_.Checked() ? 1 : 0; });
  stat_bar_.OnClick([this] { record_.HelpBarsOn = stat_bar_.Checked() ? 1 : 0; });
  option1_.OnClick([this] { record_.BrowserChoice = "IE"; });
  option2_.OnClick([this] { record_.BrowserChoice = "NN"; });
  option3_.OnClick([this] { record_.BrowserChoice = kDefaultBrowserChoice; });
}

void GeneralTab::OnClearHistory(std::function<void()> handler) {
  drum_glowing_.OnClick(std::move(handler));
}

void GeneralTab::ShowOptions() {
  // Only 1 shows as ticked: the main window treats any other value as off.
  stat_bar_.SetChecked(record_.HelpBarsOn == 1);
  ontop_.SetChecked(record_.AlwaysOnTop == 1);
  // Any choice naming no browser shows the Navigator option, as it always has.
  ui::OptionButton& selected = record_.BrowserChoice == "IE"                    ? option1_
                               : record_.BrowserChoice == kDefaultBrowserChoice ? option3_
                                                                                : option2_;
  selected.SetChecked(true);
  for (ui::OptionButton* option : {&option1_, &option2_, &option3_}) {
    if (option != &selected) option->SetChecked(false);
  }
  const BrowserOptionStates& states = record_.BrowserOptions;
  option1_.SetEnabled(states.Option1Enabled);
  option2_.SetEnabled(states.Option2Enabled);
  option3_.SetEnabled(states.Option3Enabled);
  if (!states.Option1Enabled) option1_.SetChecked(false);
  if (!states.Option2Enabled) option2_.SetChecked(false);
  if (!states.Option3Enabled) option3_.SetChecked(false);
}

void GeneralTab::ShowDrums(bool has_history) {
  drum_glowing_.SetVisible(has_history);
  drum_plain_.SetVisible(!has_history);
}

bool GeneralTab::OnTopTicked() const { return ontop_.Checked(); }

}  // namespace fendrel
