/*
 * Connects the engine list, its buttons and the startup box to the catalogue in the shared program
 * record. The controls hold only text copied from that record: selecting a row writes
 * CurrentEngine back, and editing and deleting then check that number, not the list. The fill
 * methods append, so EmptyLists has to run before they are used again. Opening the editor and
 * reloading after a deletion are left to callbacks, which may be unset.
 */
#include "ui/setup/CatalogueTab.h"

#include "app/ProgramRecord.h"
#include "app/UserPrompt.h"
#include "store/NumberText.h"
#include "ui/common/EditorRefusals.h"
#include "ui/common/WindowSet.h"
#include "ui/controls/Toolkit.h"

namespace fendrel {

namespace {

constexpr ui::Rgb kRowColour{0, 255, 255};

}  // namespace

CatalogueTab::CatalogueTab(WindowSet& windows, ui::ControlsOf<setup_controls::Tag> controls)
    : windows_(windows),
      list_(controls.Get(setup_controls::kEngineList)),
      edit_button_(controls.Get(setup_controls::kEdit)),
      add_button_(controls.Get(setup_controls::kAdd)),
      delete_button_(controls.Get(setup_controls::kDelete)),
      startup_box_(controls.Get(setup_controls::kStartupBox)) {
  // The handlers capture this, so the tab must still exist whenever a control calls one.
  list_.OnHeaderClick([this](int column) { HeaderClick(column); });
  list_.OnRowSelected([this](int row) { RowSelection(row); });
  list_.OnRowDoubleClick([this](int) { EditRoutine(); });
  edit_button_.OnClick([this] { EditRoutine(); });
  add_button_.OnClick([this] { AddRoutine(); });
  delete_button_.OnClick([this] { DeleteRoutine(); });
  // Only a pick from the list; typing alone changes nothing in memory.
  startup_box_.OnChoice(
      [this] { windows_.Record().Catalogue.StartupEngine = startup_box_.Text(); });
}

void CatalogueTab::EmptyLists() {
  list_.Clear();
  startup_box_.Clear();
}

void CatalogueTab::FillEngineList() {
  const EngineCatalogue& catalogue = windows_.Record().Catalogue;
  // Entries are numbered from 1, so the count itself is a valid number here.
  for (int n = 1; n <= catalogue.EngineCount; ++n) {
    const EngineEntry& entry = catalogue.Entry(n);
    list_.SetRowColour(kRowColour);
    // Tabs separate the columns: number, category, name. The number must stay in column 0, where
    // RowSelection and SelectCurrentRow read it back.
    list_.AddRow(std::to_string(n) + '\t' + entry.category + '\t' + entry.name);
  }
}

void CatalogueTab::FillStartupBox() {
  const EngineCatalogue& catalogue = windows_.Record().Catalogue;
  for (int k = 0; k < catalogue.EngineCount; ++k) startup_box_.Add(std::to_string(k + 1));
  startup_box_.SetText(catalogue.StartupEngine);
}

void CatalogueTab::SelectCurrentRow() {
  const std::string current = std::to_string(windows_.Record().Catalogue.CurrentEngine);
  // A sorted list has rows out of entry order, so the row is found by its number text and not
  // worked out from CurrentEngine. If none matches, no row is selected here.
  for (int r = 0; r < list_.RowCount(); ++r) {
    if (list_.Text(r, 0) == current) list_.SelectRow(r);
  }
}

std::string CatalogueTab::StartupText() const { return startup_box_.Text(); }

void CatalogueTab::HeaderClick(int column) {
  list_.Clear();
  if (column == 1) {
    list_.SetSorted(true);
    // Category first, then name, then number to settle ties; a click on the name column swaps the
    // first two.
    list_.SetKeyOrder("1,2,0");
  } else if (column == 2) {
    list_.SetSorted(true);
    list_.SetKeyOrder("2,1,0");
  } else if (column == 0) {
    // FillEngineList adds rows by rising number, so an unsorted list is already in number order.
    list_.SetSorted(false);
  }
  FillEngineList();
  SelectCurrentRow();
}

void CatalogueTab::RowSelection(int row) {
  // The number column ties the row to its entry; a row that names none
  // leaves the current entry as it was.
  const std::optional<long> number = ParseNumber(list_.Text(row, 0));
  EngineCatalogue& catalogue = windows_.Record().Catalogue;
  if (number && catalogue.IsEntry(static_cast<int>(*number))) {
    catalogue.CurrentEngine = static_cast<int>(*number);
  }
}

void CatalogueTab::EditRoutine() {
  ProgramRecord& record = windows_.Record();
  // The current number may name no entry, for instance when the catalogue is empty, so it is
  // checked before the editor opens.
  if (!record.Catalogue.IsEntry(record.Catalogue.CurrentEngine)) {
    TellNoEntrySelected(windows_.Svc().prompt);
    return;
  }
  OpenEditor(EditorMode::Edit);
}

void CatalogueTab::AddRoutine() {
  if (windows_.Record().Catalogue.IsFull()) {
    TellCatalogueFull(windows_.Svc().prompt);
    return;
  }
  OpenEditor(EditorMode::Add);
}

void CatalogueTab::OpenEditor(EditorMode mode) {
  // The callback takes no arguments; the mode reaches the editor through the record and so must be
  // set first.
  windows_.Record().EditorMode = mode;
  if (open_editor_) open_editor_();
}

void CatalogueTab::DeleteRoutine() {
  ProgramRecord& record = windows_.Record();
  // An empty catalogue or a current number that names no entry has nothing
  // to delete; the count must never fall below zero.
  if (!record.Catalogue.IsEntry(record.Catalogue.CurrentEngine)) {
    TellNoEntrySelected(windows_.Svc().prompt);
    return;
  }
  const UserPrompt::Answer answer = windows_.Svc().prompt.Show(
      "Delete this entry ?", kAppTitle, UserPrompt::Buttons::YesNo, UserPrompt::Icon::Critical);
  // Anything but an explicit Yes keeps the entry.
  if (answer != UserPrompt::Answer::Yes) return;
  if (!record.Catalogue.DeleteEntry()) return;
  // Reached only after a successful deletion; until the reload the list still shows the old rows.
  if (reload_) reload_();
}

}  // namespace fendrel
