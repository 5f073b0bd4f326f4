#include "ui/setup/SetupWindow.h"

#include <QCloseEvent>
#include <QWindow>

#include "app/ProgramRecord.h"
#include "ui/common/EnterClicksButtons.h"
#include "ui/common/WindowSet.h"
#include "ui/help/HoverTip.h"
#include "ui/main/MainWindow.h"
#include "ui/setup/AboutTab.h"
#include "ui/setup/CatalogueTab.h"
#include "ui/setup/GeneralTab.h"
#include "ui/setup/Twips.h"

namespace fendrel {

namespace {

const QSet<QString>& ControlNames() {
  static const QSet<QString> names = {
      "SSTab1",       "Label2",       "Command4", "Mh3dFrame1", "E_list",   "command3", "Command6",
      "Command7",     "Label3",       "total",    "Frame1",     "Option1",  "Option2",  "Frame2",
      "Mh3dCommand1", "Mh3dCommand2", "Frame3",   "ontop",      "stat_bar", "Check1",   "Check2",
      "Picture2",     "Label1",       "Picture1", "Label4"};
  return names;
}

}  // namespace

SetupWindow::SetupWindow(WindowSet& windows) : windows_(windows) {
  setObjectName(QStringLiteral("setup"));
  setWindowTitle(QStringLiteral("Fendrel SETUP"));
  // A fixed dialog without system menu, close button or task-bar entry.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  const QRect client = TwipsRect(3885, 4470, 4980, 3705);
  setGeometry(client);
  setFixedSize(client.size());
  setFont(DesignFont());

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("SSTab1"));
  tabs_->setGeometry(TwipsRect(0, 0, 4950, 3270));

  auto* engines = new TabPage(tabs_);
  catalogue_ = new CatalogueTab(windows_, engines);
  engines->Place(catalogue_, TwipsRect(105, 420, 4740, 2745));
  general_ = new GeneralTab(windows_.Record(), tabs_);
  about_ = new AboutTab(tabs_);
  tabs_->addTab(engines, QStringLiteral("Engines"));
  tabs_->addTab(general_, QStringLiteral("General"));
  tabs_->addTab(about_, QStringLiteral("About"));
  tabs_->setCurrentIndex(2);

  help_bar_ = new QLabel(this);
  help_bar_->setObjectName(QStringLiteral("Label2"));
  help_bar_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  help_bar_->setGeometry(TwipsRect(0, 3360, 3585, 330));

  done_ = new QPushButton(QStringLiteral("Done"), this);
  done_->setObjectName(QStringLiteral("Command4"));
  done_->setAutoDefault(false);
  done_->setGeometry(TwipsRect(3675, 3360, 960, 330));

  tip_ = new HoverTip(this, ControlNames());
  new HelpBar(help_bar_, tip_, SetupHelpTable());

  connect(done_, &QPushButton::clicked, this, &SetupWindow::CloseRoutine);
  connect(general_, &GeneralTab::ClearHistoryClicked, this, &SetupWindow::ClearHistoryRoutine);
  connect(catalogue_, &CatalogueTab::Reload, this, &SetupWindow::LoadRoutine);

  LetEnterClickButtons(this);
  windows_.Tracker().Register(this, [this] { ActivationRoutine(); });
  LoadRoutine();
}

SetupWindow::~SetupWindow() { windows_.Tracker().Unregister(this); }

void SetupWindow::Open() {
  // Kept above the main window, which it belongs to.
  winId();
  QWidget& main = windows_.Main();
  if (QWindow* handle = windowHandle(); handle && main.windowHandle()) {
    handle->setTransientParent(main.windowHandle());
  }
  show();
  raise();
  activateWindow();
}

void SetupWindow::EnableAndFocus() {
  setEnabled(true);
  raise();
  activateWindow();
  windows_.Tracker().FocusGiven(this);
}

int SetupWindow::OntopState() const { return general_->OnTop()->isChecked() ? 1 : 0; }

std::string SetupWindow::StartupText() const { return catalogue_->StartupText().toStdString(); }

void SetupWindow::LoadRoutine() {
  catalogue_->EmptyLists();
  general_->ShowOptions();
  catalogue_->FillStartupBox();
  catalogue_->FillEngineList();
  catalogue_->SelectCurrentRow();
}

void SetupWindow::ActivationRoutine() {
  emit Activated();
  ProgramRecord& record = windows_.Record();
  if (record.EditorMode != 0) {
    record.EditorMode = 0;
    LoadRoutine();
  }
  catalogue_->SelectCurrentRow();
  general_->ShowDrums(!record.History.Items().empty());
  if (record.HelpBarsOn == 0) help_bar_->hide();
  if (record.HelpBarsOn == 1) help_bar_->show();
}

void SetupWindow::CloseRoutine() {
  hide();
  windows_.Main().EnableAndFocus();
}

void SetupWindow::ClearHistoryRoutine() {
  windows_.Record().History.ClearHistory();
  windows_.Main().HistoryChanged();
  general_->ShowDrums(false);
}

void SetupWindow::closeEvent(QCloseEvent* event) {
  // The editor is open over a disabled setup window: it has to close first.
  if (!isEnabled()) {
    event->ignore();
    return;
  }
  event->accept();
  WindowSet& windows = windows_;
  CloseRoutine();
  // The window set lets go of it now and deletes it once this event is over;
  // the main window's activation routine follows from the focus, as after Done.
  windows.DestroySetup();
}

}  // namespace fendrel
