#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/SetupControls.h"
#include "ui/common/Services.h"
#include "ui/controls/ActivationTracker.h"

namespace fendrel {

namespace ui {
class Toolkit;
class Window;
}  // namespace ui

struct ProgramRecord;
class MainWindow;
class SetupWindow;
class EditWindow;

// The program's three windows over one toolkit. The setup window and the
// editor are created on first need and afterwards hidden rather than
// destroyed; the system's close command destroys them, and the editor goes
// with the setup window that owns it. A window that is gone is never handed
// out: the next need creates it anew.
class WindowSet : public SetupControls {
 public:
  WindowSet(ProgramRecord& record, ui::Toolkit& toolkit, Services services);
  ~WindowSet() override;

  ProgramRecord& Record() { return record_; }
  Services& Svc() { return services_; }
  ui::Toolkit& Kit() { return toolkit_; }
  ui::ActivationTracker& Tracker() { return tracker_; }

  MainWindow& Main();
  SetupWindow& Setup();  // created hidden, its load routine run, when missing
  bool HasSetup() const;
  EditWindow& Edit();
  bool HasEdit() const;

  // A later start asked for the program: the strip comes forward, restored
  // if minimized, and over it the window it waits on, if any. What the
  // activation does is what any activation does.
  void BringForward();

  // After a system close command: the window goes once its handler has
  // returned; the next need creates it anew.
  void DestroySetup();
  void DestroyEdit();

  // What one window asks of another: the windows know one another only
  // through these.
  void OpenSetup();
  void OpenEditor();
  ui::Window& MainFrame();
  ui::Window& SetupFrame();  // the setup window created hidden when missing
  void ReturnToMain();       // enabled and given the focus
  void ReturnToSetup();
  void HistoryChanged();      // the main window lists the search history anew
  void HideSetupAndEditor();  // those that exist

  // SetupControls: read from the setup window, created hidden when it never was.
  int OntopState() override;
  std::string StartupText() override;

 private:
  ProgramRecord& record_;
  ui::Toolkit& toolkit_;
  Services services_;
  ui::ActivationTracker tracker_;
  std::unique_ptr<MainWindow> main_;
  std::unique_ptr<SetupWindow> setup_;
  std::unique_ptr<EditWindow> edit_;
  // Windows let go of inside their own handlers, deleted at the next need.
  std::vector<std::unique_ptr<SetupWindow>> retired_setup_;
  std::vector<std::unique_ptr<EditWindow>> retired_edit_;
};

}  // namespace fendrel
