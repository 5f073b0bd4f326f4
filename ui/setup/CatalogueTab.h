#pragma once

#include <functional>
#include <string>

#include "ui/controls/Toolkit.h"
#include "ui/setup/SetupLayout.h"

namespace fendrel {

enum class EditorMode;

class WindowSet;

// The "Engines" tab: the catalogue list with its sorting and row selection,
// the edit, add and delete buttons, and the start-up box.
class CatalogueTab {
 public:
  CatalogueTab(WindowSet& windows, ui::ControlsOf<setup_controls::Tag> controls);

  void EmptyLists();  // the list and the start-up box's items
  void FillEngineList();
  void FillStartupBox();
  void SelectCurrentRow();
  std::string StartupText() const;

  // A deletion changed the catalogue: the window runs its load routine.
  void OnReload(std::function<void()> handler) { reload_ = std::move(handler); }
  // The editor is to open over the window, which it disables.
  void OnOpenEditor(std::function<void()> handler) { open_editor_ = std::move(handler); }

 private:
  void HeaderClick(int column);
  void RowSelection(int row);
  void EditRoutine();
  void AddRoutine();
  void DeleteRoutine();
  void OpenEditor(EditorMode mode);

  WindowSet& windows_;
  ui::ColumnList& list_;
  ui::Button& edit_button_;
  ui::Button& add_button_;
  ui::Button& delete_button_;
  ui::ChoiceBox& startup_box_;
  std::function<void()> reload_;
  std::function<void()> open_editor_;
};

}  // namespace fendrel
