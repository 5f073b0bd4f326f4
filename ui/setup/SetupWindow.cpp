#include "ui/setup/SetupWindow.h"

#include "app/ProgramRecord.h"
#include "ui/common/WindowSet.h"
#include "ui/setup/SetupLayout.h"

namespace fendrel {

SetupWindow::SetupWindow(WindowSet& windows)
    : windows_(windows),
      built_(windows.Kit().Build(SetupWindowLayout())),
      help_bar_label_(Controls().Get(setup_controls::kHelpBar)),
      catalogue_(windows, Controls()),
      general_(windows.Record(), Controls()),
      help_bar_(*built_, help_bar_label_) {
  Controls().Get(setup_controls::kDone).OnClick([this] { CloseRoutine(); });
  general_.OnClearHistory([this] { ClearHistoryRoutine(); });
  catalogue_.OnReload([this] { LoadRoutine(); });
  catalogue_.OnOpenEditor([this] {
    Frame().SetEnabled(false);
    windows_.OpenEditor();
  });
  Frame().OnCloseCommand([this] { CloseCommand(); });
  // Kept above the main window, which it belongs to, and out of the task bar.
  Frame().SetOwner(&windows_.MainFrame());
  windows_.Tracker().Register(Frame(), [this] { ActivationRoutine(); });
  LoadRoutine();
}

SetupWindow::~SetupWindow() = default;

void SetupWindow::Open() {
  Frame().Show();
  Frame().Activate();
}

void SetupWindow::EnableAndFocus() {
  Frame().SetEnabled(true);
  Frame().Activate();
}

int SetupWindow::OntopState() const { return general_.OnTopTicked() ? 1 : 0; }

std::string SetupWindow::StartupText() const { return catalogue_.StartupText(); }

void SetupWindow::LoadRoutine() {
  catalogue_.EmptyLists();
  general_.ShowOptions();
  catalogue_.FillStartupBox();
  catalogue_.FillEngineList();
  catalogue_.SelectCurrentRow();
}

void SetupWindow::ActivationRoutine() {
  ProgramRecord& record = windows_.Record();
  if (record.EditorMode != EditorMode::None) {
    record.EditorMode = EditorMode::None;
    LoadRoutine();
  }
  catalogue_.SelectCurrentRow();
  general_.ShowDrums(!record.History.Items().empty());
  if (record.HelpBarsOn == 0) help_bar_label_.SetVisible(false);
  if (record.HelpBarsOn == 1) help_bar_label_.SetVisible(true);
}

void SetupWindow::CloseRoutine() {
  Frame().Hide();
  windows_.ReturnToMain();
}

void SetupWindow::ClearHistoryRoutine() {
  windows_.Record().History.ClearHistory();
  windows_.HistoryChanged();
  general_.ShowDrums(false);
}

void SetupWindow::CloseCommand() {
  // The editor is open over a disabled setup window: it has to close first.
  if (!Frame().IsEnabled()) return;
  WindowSet& windows = windows_;
  // The window made anew shows the start-up entry: a number typed and not
  // picked would be lost, where Done keeps it in the box for the file.
  windows.Record().Catalogue.StartupEngine = StartupText();
  CloseRoutine();
  // Gone once this handler has returned; the main window's activation counts
  // the window that was let go of as the other window, so its routine runs
  // once, as after Done.
  windows.DestroySetup();
}

}  // namespace fendrel
