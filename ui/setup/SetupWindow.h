#pragma once

#include <memory>
#include <string>

#include "ui/controls/Toolkit.h"
#include "ui/help/HelpBar.h"
#include "ui/setup/CatalogueTab.h"
#include "ui/setup/GeneralTab.h"
#include "ui/setup/SetupLayout.h"

namespace fendrel {

class WindowSet;

// The setup window: options, browser choice, history clearing and the
// catalogue. Created hidden with its load routine run; Done only hides it, so
// the tab in front, the list's sort order and the options' states stay.
class SetupWindow {
 public:
  explicit SetupWindow(WindowSet& windows);
  ~SetupWindow();

  void Open();            // the setup action: shown, not modal, activated
  void EnableAndFocus();  // the editor closing: enabled and activated
  int OntopState() const;
  std::string StartupText() const;

  void LoadRoutine();
  void ActivationRoutine();
  void CloseRoutine();
  void ClearHistoryRoutine();

  ui::Window& Frame() { return built_->Frame(); }
  ui::BuiltWindow& Built() { return *built_; }
  // The window itself, handed to the toolkit when its close command lets it go.
  std::unique_ptr<ui::BuiltWindow> ReleaseBuilt() { return std::move(built_); }

 private:
  ui::ControlsOf<setup_controls::Tag> Controls() {
    return ui::ControlsOf<setup_controls::Tag>(*built_);
  }
  void CloseCommand();

  WindowSet& windows_;
  std::unique_ptr<ui::BuiltWindow> built_;
  ui::Label& help_bar_label_;
  CatalogueTab catalogue_;
  GeneralTab general_;
  HelpBar help_bar_;
};

}  // namespace fendrel
