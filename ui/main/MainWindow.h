#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/controls/SelectionList.h"
#include "ui/controls/Toolkit.h"
#include "ui/help/HelpBar.h"
#include "ui/main/MainLayout.h"

namespace fendrel {

namespace platform {
class Registry;
}

struct ProgramRecord;
struct EngineEntry;
class WindowSet;

// The start window: two lists choose an engine, the keyword box and five
// picture buttons act on it. Its load reads the settings, its activation
// rebuilds it from the record, and closing it in any way saves and ends the
// program.
class MainWindow {
 public:
  // Outer sizes in pixels, frame and caption included, as the window is placed.
  static constexpr int kOuterWidth = 213;
  // Heights in twips with and without the help bar along the bottom.
  static constexpr int kHeightWithHelpBar = 1815;
  static constexpr int kHeightWithoutHelpBar = 1515;

  explicit MainWindow(WindowSet& windows);
  ~MainWindow();

  // The load: settings, placement, browsers, then the activation routine.
  void Start(platform::Registry& registry);
  // Rebuilds the lists around CurrentEngine and applies the options.
  void Activate();

  // The setup window's history clearing changed the keyword box's list.
  void HistoryChanged();
  // The setup window closing: enabled again and made the active window.
  void EnableAndFocus();

  // Saves once, lets go of the browser and ends the program.
  void Shutdown();
  bool HasShutDown() const { return shut_down_; }
  // What the end of the shutdown lets go of besides ExplorerObject.
  void SetRelease(std::function<void()> release) { release_ = std::move(release); }

  ui::Window& Frame() { return built_->Frame(); }
  ui::BuiltWindow& Built() { return *built_; }

 private:
  ui::ControlsOf<main_controls::Tag> Controls() {
    return ui::ControlsOf<main_controls::Tag>(*built_);
  }
  int OuterHeight() const;  // in pixels, as the options want it
  void ApplyHeight();
  void CategoryHandler();
  void EngineHandler();
  void ShowButtonsFor(const EngineEntry& entry);
  void LowerActionButtons();
  void LoadLogo(const std::string& logo_path);

  void SearchAction();
  void HomePageAction();
  void AdvancedPageAction();
  void SetupAction();
  const EngineEntry& FindActionEngine();
  void OpenPending();

  WindowSet& windows_;
  ProgramRecord& record_;
  std::unique_ptr<ui::BuiltWindow> built_;

  ui::DropList& category_list_;
  ui::DropList& engine_list_;
  ui::KeywordBox& keyword_box_;
  ui::PictureButton& quit_button_;
  ui::PictureButton& setup_button_;
  ui::PictureButton& logo_button_;  // opens the home page
  ui::PictureButton& advanced_button_;
  ui::PictureButton& search_button_;
  ui::SelectionList categories_;
  ui::SelectionList engines_;
  HelpBar help_bar_;

  std::string logo_shown_;  // the file the logo button's picture came from
  bool shut_down_ = false;
  std::function<void()> release_;
};

}  // namespace fendrel
