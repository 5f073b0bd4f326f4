#include "ui/edit/EditWindow.h"

#include <filesystem>

#include "app/ProgramRecord.h"
#include "app/UserPrompt.h"
#include "store/LogoPath.h"
#include "ui/common/EditorRefusals.h"
#include "ui/common/FileDialog.h"
#include "ui/common/WindowSet.h"
#include "ui/edit/EditLayout.h"

namespace fendrel {

namespace {

const char* const kPickerPattern = "*.bmp";

}  // namespace

EditWindow::EditWindow(WindowSet& windows)
    : windows_(windows),
      built_(windows.Kit().Build(EditWindowLayout())),
      name_box_(Controls().Get(edit_controls::kName)),
      category_box_(Controls().Get(edit_controls::kCategory)),
      home_box_(Controls().Get(edit_controls::kHome)),
      advanced_box_(Controls().Get(edit_controls::kAdvanced)),
      prefix_box_(Controls().Get(edit_controls::kPrefix)),
      suffix_box_(Controls().Get(edit_controls::kSuffix)),
      logo_path_box_(Controls().Get(edit_controls::kLogoPath)),
      logo_preview_(Controls().Get(edit_controls::kLogo)),
      help_bar_label_(Controls().Get(edit_controls::kHelpBar)),
      help_bar_(*built_, help_bar_label_) {
  Controls().Get(edit_controls::kOk).OnClick([this] { AcceptRoutine(); });
  Controls().Get(edit_controls::kCancel).OnClick([this] { CancelRoutine(); });
  Controls().Get(edit_controls::kBrowse).OnClick([this] { PickLogo(); });
  Frame().OnCloseCommand([this] { CloseCommand(); });
  Frame().SetOwner(&windows_.SetupFrame());
  // Registered so that leaving the editor counts as a change of window for the
  // setup window's activation routine; the editor's own routine runs at Open.
  windows_.Tracker().Register(Frame(), [] {});
}

EditWindow::~EditWindow() = default;

void EditWindow::Open() {
  ActivationRoutine();
  // The setup window may have been closed and made anew since the last opening.
  Frame().SetOwner(&windows_.SetupFrame());
  Frame().Show();
  Frame().Activate();
  name_box_.Focus();
}

void EditWindow::ActivationRoutine() {
  ProgramRecord& record = windows_.Record();
  if (record.EditorMode == EditorMode::Edit) {
    Frame().SetCaption("Edit an entry");
    const EngineEntry& entry = record.Catalogue.Entry(record.Catalogue.CurrentEngine);
    ShowEntry(entry);
    LoadPreview(entry.logo);
  }
  if (record.EditorMode == EditorMode::Add) {
    Frame().SetCaption("Add an entry");
    ShowEntry(EngineEntry{});
    logo_preview_.ClearPicture();
  }
  if (record.HelpBarsOn == 1) help_bar_label_.SetVisible(true);
  if (record.HelpBarsOn == 0) help_bar_label_.SetVisible(false);
}

void EditWindow::ShowEntry(const EngineEntry& entry) {
  name_box_.SetText(entry.name);
  category_box_.SetText(entry.category);
  home_box_.SetText(entry.home);
  advanced_box_.SetText(entry.advanced);
  prefix_box_.SetText(entry.prefix);
  suffix_box_.SetText(entry.suffix);
  logo_path_box_.SetText(entry.logo);
}

EngineEntry EditWindow::Texts() const {
  return EngineEntry{name_box_.Text(),     category_box_.Text(), home_box_.Text(),
                     advanced_box_.Text(), prefix_box_.Text(),   suffix_box_.Text(),
                     logo_path_box_.Text()};
}

// An empty path empties the preview; a file that is no picture leaves it.
void EditWindow::LoadPreview(const std::string& path) {
  if (path.empty()) {
    logo_preview_.ClearPicture();
    return;
  }
  logo_preview_.LoadPicture(PictureFilePath(path));
}

bool EditWindow::IsDuplicate(const EngineEntry& texts) const {
  const ProgramRecord& record = windows_.Record();
  const EngineCatalogue& catalogue = record.Catalogue;
  for (int n = 1; n <= catalogue.EngineCount; ++n) {
    if (record.EditorMode == EditorMode::Edit && n == catalogue.CurrentEngine) continue;
    const EngineEntry& entry = catalogue.Entry(n);
    if (entry.name == texts.name && entry.category == texts.category) return true;
  }
  return false;
}

void EditWindow::AcceptRoutine() {
  ProgramRecord& record = windows_.Record();
  UserPrompt& prompt = windows_.Svc().prompt;
  const EngineEntry texts = Texts();
  if (IsDuplicate(texts)) {
    prompt.Show("Duplicate name/category detected.\r\r       Please Correct.", "ERROR",
                UserPrompt::Buttons::Ok, UserPrompt::Icon::Critical);
    return;
  }
  EngineCatalogue& catalogue = record.Catalogue;
  if (record.EditorMode == EditorMode::Edit) {
    // The entry has to be there still; another entry is never overwritten.
    if (!catalogue.UpdateEntry(catalogue.CurrentEngine, texts)) {
      TellNoEntrySelected(prompt);
      return;
    }
  } else if (record.EditorMode == EditorMode::Add) {
    if (!catalogue.AppendEntry(texts)) {
      TellCatalogueFull(prompt);
      return;
    }
  } else {
    // Nothing is pending: closing now would look like a save that never was.
    TellNothingToSave(prompt);
    return;
  }
  windows_.ReturnToSetup();
  Frame().Hide();
}

void EditWindow::CancelRoutine() {
  windows_.Record().EditorMode = EditorMode::None;
  windows_.SetupFrame().SetEnabled(true);
  Frame().Hide();
  // Hiding the active window need not activate another one here.
  windows_.ReturnToSetup();
}

void EditWindow::PickLogo() {
  FileDialog& dialog = windows_.Svc().files;
  const char sep = static_cast<char>(std::filesystem::path::preferred_separator);
  dialog.InitialDir = windows_.Record().ProgramDir + sep + "logo";
  dialog.Filter = kPickerPattern;
  dialog.Flags = FileDialog::kNoReadOnlyBox;
  dialog.DialogTitle = "Choose Picture";
  dialog.FileName = kPickerPattern;
  dialog.ShowOpen();
  if (dialog.FileName.empty() || dialog.FileName == kPickerPattern) return;
  // Both dialogs give the chosen file's full path. Making it absolute here
  // with std::filesystem would pull the C++ library's locale machinery into
  // the Windows program and more than double its size.
  const std::string path = dialog.FileName;
  logo_path_box_.SetText(path);
  LoadPreview(path);
}

void EditWindow::CloseCommand() {
  WindowSet& windows = windows_;
  CancelRoutine();
  // Gone once this handler has returned; the setup window's activation
  // counts it as the other window, as after Cancel.
  windows.DestroyEdit();
}

}  // namespace fendrel
