#include "ui/edit/EditWindow.h"

#include <filesystem>

#include "app/ProgramRecord.h"
#include "app/UserPrompt.h"
#include "store/LogoPath.h"
#include "ui/common/EditorRefusals.h"
#include "ui/common/FileDialog.h"
#include "ui/common/WindowSet.h"
#include "ui/edit/EditLayout.h"
#include "ui/help/HelpTables.h"

namespace fendrel {

namespace {

const char* const kPickerPattern = "*.bmp";

}  // namespace

EditWindow::EditWindow(WindowSet& windows)
    : windows_(windows),
      built_(windows.Kit().Build(EditWindowLayout())),
      text1_(built_->Get<ui::TextBox>("Text1")),
      text2_(built_->Get<ui::TextBox>("Text2")),
      h_address_(built_->Get<ui::TextBox>("h_address")),
      a_address_(built_->Get<ui::TextBox>("a_address")),
      prefix_spec_(built_->Get<ui::TextBox>("prefix_spec")),
      suffix_spec_(built_->Get<ui::TextBox>("suffix_spec")),
      pic_path_(built_->Get<ui::TextBox>("pic_path")),
      image1_(built_->Get<ui::Image>("Image1")),
      help_bar_label_(built_->Get<ui::Label>("Label3")),
      help_bar_(*built_, help_bar_label_, EditHelpTable()) {
  built_->Get<ui::Button>("Command1").OnClick([this] { AcceptRoutine(); });
  built_->Get<ui::Button>("Command3").OnClick([this] { CancelRoutine(); });
  built_->Get<ui::Button>("Command4").OnClick([this] { PickLogo(); });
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
  text1_.Focus();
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
    image1_.ClearPicture();
  }
  if (record.HelpBarsOn == 1) help_bar_label_.SetVisible(true);
  if (record.HelpBarsOn == 0) help_bar_label_.SetVisible(false);
}

void EditWindow::ShowEntry(const EngineEntry& entry) {
  text1_.SetText(entry.name);
  text2_.SetText(entry.category);
  h_address_.SetText(entry.home);
  a_address_.SetText(entry.advanced);
  prefix_spec_.SetText(entry.prefix);
  suffix_spec_.SetText(entry.suffix);
  pic_path_.SetText(entry.logo);
}

EngineEntry EditWindow::Texts() const {
  return EngineEntry{text1_.Text(),       text2_.Text(),       h_address_.Text(),
                     a_address_.Text(),   prefix_spec_.Text(), suffix_spec_.Text(),
                     pic_path_.Text()};
}

// An empty path empties the preview; a file that is no picture leaves it.
void EditWindow::LoadPreview(const std::string& path) {
  if (path.empty()) {
    image1_.ClearPicture();
    return;
  }
  image1_.LoadPicture(PictureFilePath(path));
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
  pic_path_.SetText(path);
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
