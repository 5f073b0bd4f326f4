#pragma once

#include <functional>
#include <string>

namespace fendrel {

enum class EditorMode;

namespace ui {
class BuiltWindow;
class Button;
class ChoiceBox;
class ColumnList;
}  // namespace ui

class WindowSet;

// The "Engines" tab: the catalogue list with its sorting and row selection,
// the edit, add and delete buttons, and the start-up box.
class CatalogueTab {
 public:
  CatalogueTab(WindowSet& windows, ui::BuiltWindow& window);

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
  ui::Button& edit_;
  ui::Button& add_;
  ui::Button& delete_;
  ui::ChoiceBox& total_;
  std::function<void()> reload_;
  std::function<void()> open_editor_;
};

}  // namespace fendrel
