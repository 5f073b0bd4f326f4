#pragma once

#include <memory>
#include <string>

#include "store/EngineEntry.h"
#include "ui/controls/Toolkit.h"
#include "ui/edit/EditLayout.h"
#include "ui/help/HelpBar.h"

namespace fendrel {

class WindowSet;

// The engine editor: the seven fields of one entry, to change it (EditorMode
// 1, entry CurrentEngine) or to add a new one (EditorMode 2). OK and Cancel
// only hide it; each opening fills it anew.
class EditWindow {
 public:
  explicit EditWindow(WindowSet& windows);
  ~EditWindow();

  void Open();  // shown, not modal, after EditorMode and CurrentEngine are set

  void ActivationRoutine();
  void AcceptRoutine();
  void CancelRoutine();
  void PickLogo();

  ui::Window& Frame() { return built_->Frame(); }
  ui::BuiltWindow& Built() { return *built_; }
  std::unique_ptr<ui::BuiltWindow> ReleaseBuilt() { return std::move(built_); }

 private:
  ui::ControlsOf<edit_controls::Tag> Controls() {
    return ui::ControlsOf<edit_controls::Tag>(*built_);
  }
  EngineEntry Texts() const;
  void ShowEntry(const EngineEntry& entry);
  bool IsDuplicate(const EngineEntry& texts) const;
  void LoadPreview(const std::string& path);
  void CloseCommand();

  WindowSet& windows_;
  std::unique_ptr<ui::BuiltWindow> built_;
  ui::TextBox& name_box_;
  ui::TextBox& category_box_;
  ui::TextBox& home_box_;
  ui::TextBox& advanced_box_;
  ui::TextBox& prefix_box_;
  ui::TextBox& suffix_box_;
  ui::TextBox& logo_path_box_;
  ui::Image& logo_preview_;
  ui::Label& help_bar_label_;
  HelpBar help_bar_;
};

}  // namespace fendrel
