#include "ui/common/WindowSet.h"

#include "app/ProgramRecord.h"
#include "ui/edit/EditWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/setup/SetupWindow.h"

namespace fendrel {

namespace {

// A window that goes on its own close command may still be inside one of its
// own handlers: it is hidden now and deleted when control is back in the loop.
template <typename W>
void LetGo(std::unique_ptr<W>& window, ActivationTracker& tracker) {
  if (!window) return;
  W* going = window.release();
  tracker.Unregister(going);
  going->hide();
  going->deleteLater();
}

}  // namespace

WindowSet::WindowSet(ProgramRecord& record, Services services)
    : record_(record), services_(services) {}

WindowSet::~WindowSet() {
  // The editor and the setup window may refer to the windows below them.
  edit_.reset();
  setup_.reset();
  main_.reset();
}

MainWindow& WindowSet::Main() {
  if (!main_) main_ = std::make_unique<MainWindow>(*this);
  return *main_;
}

SetupWindow& WindowSet::Setup() {
  if (!setup_) setup_ = std::make_unique<SetupWindow>(*this);
  return *setup_;
}

EditWindow& WindowSet::Edit() {
  if (!edit_) edit_ = std::make_unique<EditWindow>(*this);
  return *edit_;
}

void WindowSet::DestroySetup() { LetGo(setup_, tracker_); }

void WindowSet::DestroyEdit() { LetGo(edit_, tracker_); }

int WindowSet::OntopState() { return Setup().OntopState(); }

std::string WindowSet::StartupText() { return Setup().StartupText(); }

}  // namespace fendrel
