/*
 * Owns the three windows, builds each when it is first needed and passes on what one window asks
 * of another. Setup and Edit replace a window that is gone before handing one out, and the
 * forwarding calls go through them, so a plain query may build a window. A window let go moves to
 * a retired list, which the next Setup or Edit call empties.
 */
#include "ui/common/WindowSet.h"

#include "app/ProgramRecord.h"
#include "ui/controls/Toolkit.h"
#include "ui/edit/EditWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/setup/SetupWindow.h"

namespace fendrel {

WindowSet::WindowSet(ProgramRecord& record, ui::Toolkit& toolkit, Services services)
    : record_(record), toolkit_(toolkit), services_(services), tracker_(toolkit) {}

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
  // Emptied before the check below, so a window retired by this very call lives until the next
  // one.
  retired_setup_.clear();
  if (setup_ && setup_->Frame().IsGone()) DestroySetup();
  if (!setup_) setup_ = std::make_unique<SetupWindow>(*this);
  return *setup_;
}

bool WindowSet::HasSetup() const { return setup_ && !setup_->Frame().IsGone(); }

EditWindow& WindowSet::Edit() {
  retired_edit_.clear();
  if (edit_ && edit_->Frame().IsGone()) DestroyEdit();
  if (!edit_) edit_ = std::make_unique<EditWindow>(*this);
  return *edit_;
}

bool WindowSet::HasEdit() const { return edit_ && !edit_->Frame().IsGone(); }

void WindowSet::BringForward() {
  if (!main_ || main_->HasShutDown()) return;
  ui::Window& strip = main_->Frame();
  // Not shown yet: it comes up active by itself.
  if (!strip.IsVisible()) return;
  strip.Activate();
  // An enabled strip waits on no other window, so it keeps the activation.
  if (strip.IsEnabled()) return;
  // The editor is tried first; when it is missing, hidden or disabled, the setup window gets its
  // turn.
  for (ui::Window* over : {HasEdit() ? &edit_->Frame() : nullptr,
                           HasSetup() ? &setup_->Frame() : nullptr}) {
    if (over != nullptr && over->IsVisible() && over->IsEnabled()) {
      over->Activate();
      return;
    }
  }
}

void WindowSet::DestroySetup() {
  if (!setup_) return;
  // The tracker holds the frame's bare address, so its entry goes before the frame is given up for
  // disposal.
  tracker_.Unregister(setup_->Frame());
  toolkit_.Dispose(setup_->ReleaseBuilt());
  retired_setup_.push_back(std::move(setup_));
}

void WindowSet::DestroyEdit() {
  if (!edit_) return;
  tracker_.Unregister(edit_->Frame());
  toolkit_.Dispose(edit_->ReleaseBuilt());
  retired_edit_.push_back(std::move(edit_));
}

void WindowSet::OpenSetup() { Setup().Open(); }

void WindowSet::OpenEditor() { Edit().Open(); }

ui::Window& WindowSet::MainFrame() { return Main().Frame(); }

ui::Window& WindowSet::SetupFrame() { return Setup().Frame(); }

void WindowSet::ReturnToMain() { Main().EnableAndFocus(); }

void WindowSet::ReturnToSetup() { Setup().EnableAndFocus(); }

void WindowSet::HistoryChanged() { Main().HistoryChanged(); }

void WindowSet::HideSetupAndEditor() {
  // Without the check, Edit would build a window only to hide it.
  if (HasEdit()) Edit().Frame().Hide();
  if (HasSetup()) Setup().Frame().Hide();
}

int WindowSet::OntopState() { return Setup().OntopState(); }

std::string WindowSet::StartupText() { return Setup().StartupText(); }

}  // namespace fendrel
