#include "ui/edit/EditWindow.h"

#include <QCloseEvent>
#include <QPixmap>
#include <QWindow>
#include <filesystem>
#include <limits>

#include "app/ProgramRecord.h"
#include "app/UserPrompt.h"
#include "ui/common/EnterClicksButtons.h"
#include "ui/common/FileDialog.h"
#include "ui/common/PictureFile.h"
#include "ui/common/WindowSet.h"
#include "ui/edit/EditorRefusals.h"
#include "ui/help/HoverTip.h"
#include "ui/setup/FitText.h"
#include "ui/setup/SetupWindow.h"
#include "ui/setup/Twips.h"

namespace fendrel {

namespace {

constexpr int kEditMode = 1;
constexpr int kAddMode = 2;
const char* const kPickerPattern = "*.bmp";

const QSet<QString>& ControlNames() {
  static const QSet<QString> names = {
      "Mh3dFrame2", "Label1",   "Text1",     "Label2", "Text2",       "Image1",  "Label5",
      "h_address",  "Label6",   "a_address", "Label8", "prefix_spec", "Label10", "suffix_spec",
      "Label16",    "pic_path", "Command4",  "Label3", "Command1",    "Command3"};
  return names;
}

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* Caption(QWidget* parent, const char* name, const char* text, const QRect& rect) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(rect);
  // Up to the text boxes, which begin at 1365 twips.
  FitText(label, TwipsRect(1365, 0, 0, 0).left() - rect.left() - 2);
  return label;
}

QLineEdit* TextBox(QWidget* parent, const char* name, const QRect& rect) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setMaxLength(std::numeric_limits<int>::max());
  box->setGeometry(rect);
  return box;
}

// Neither button answers Enter or Escape by itself.
QPushButton* Button(QWidget* parent, const char* name, const char* caption, const QRect& rect) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  button->setDefault(false);
  button->setGeometry(rect);
  return button;
}

std::string ToUtf8(const QLineEdit* box) { return box->text().toStdString(); }

}  // namespace

EditWindow::EditWindow(WindowSet& windows) : windows_(windows) {
  setObjectName(QStringLiteral("edit"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  const QRect client = TwipsRect(1545, 5010, 4725, 3705);
  setGeometry(client);
  setFixedSize(client.size());
  setFont(DesignFont());

  panel_ = new QFrame(this);
  panel_->setObjectName(QStringLiteral("Mh3dFrame2"));
  panel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel_->setLineWidth(2);
  panel_->setGeometry(TwipsRect(0, 105, 4740, 3165));

  Caption(panel_, "Label1", "Name:", TwipsRect(105, 105, 645, 225));
  text1_ = TextBox(panel_, "Text1", TwipsRect(1365, 105, 1485, 285));
  Caption(panel_, "Label2", "Category:", TwipsRect(105, 420, 750, 225));
  text2_ = TextBox(panel_, "Text2", TwipsRect(1365, 420, 1485, 285));

  image1_ = new QLabel(panel_);
  image1_->setObjectName(QStringLiteral("Image1"));
  image1_->setScaledContents(true);
  image1_->setFrameStyle(QFrame::Box | QFrame::Plain);
  image1_->setGeometry(TwipsRect(3360, 210, 960, 450));

  Caption(panel_, "Label5", "Main URL :", TwipsRect(105, 945, 1065, 225));
  h_address_ = TextBox(panel_, "h_address", TwipsRect(1365, 945, 3165, 285));
  Caption(panel_, "Label6", "Advanced URL :", TwipsRect(105, 1365, 1275, 225));
  a_address_ = TextBox(panel_, "a_address", TwipsRect(1365, 1365, 3165, 285));
  Caption(panel_, "Label8", "Search Prefix :", TwipsRect(105, 1785, 1170, 225));
  prefix_spec_ = TextBox(panel_, "prefix_spec", TwipsRect(1365, 1785, 3165, 285));
  Caption(panel_, "Label10", "Search Suffix :", TwipsRect(105, 2205, 1170, 225));
  suffix_spec_ = TextBox(panel_, "suffix_spec", TwipsRect(1365, 2205, 3165, 285));
  Caption(panel_, "Label16", "Search Logo :", TwipsRect(105, 2625, 1170, 225));
  pic_path_ = TextBox(panel_, "pic_path", TwipsRect(1365, 2625, 2745, 285));
  pick_ = Button(panel_, "Command4", "..", TwipsRect(4200, 2625, 330, 330));

  help_bar_ = new QLabel(this);
  help_bar_->setObjectName(QStringLiteral("Label3"));
  help_bar_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  help_bar_->setGeometry(TwipsRect(0, 3360, 2745, 330));
  ok_ = Button(this, "Command1", "OK", TwipsRect(2835, 3360, 855, 330));
  cancel_ = Button(this, "Command3", "Cancel", TwipsRect(3780, 3360, 855, 330));

  tip_ = new HoverTip(this, ControlNames());
  new HelpBar(help_bar_, tip_, EditHelpTable());

  connect(ok_, &QPushButton::clicked, this, &EditWindow::AcceptRoutine);
  connect(cancel_, &QPushButton::clicked, this, &EditWindow::CancelRoutine);
  connect(pick_, &QPushButton::clicked, this, &EditWindow::PickLogo);
  LetEnterClickButtons(this);

  // Registered so that leaving the editor counts as a change of window for the
  // setup window's activation routine; the editor's own routine runs at Open.
  windows_.Tracker().Register(this, [] {});
}

EditWindow::~EditWindow() { windows_.Tracker().Unregister(this); }

void EditWindow::Open() {
  ActivationRoutine();
  winId();
  QWidget& setup = windows_.Setup();
  if (QWindow* handle = windowHandle(); handle && setup.windowHandle()) {
    handle->setTransientParent(setup.windowHandle());
  }
  show();
  raise();
  activateWindow();
  text1_->setFocus();
}

void EditWindow::ActivationRoutine() {
  ProgramRecord& record = windows_.Record();
  if (record.EditorMode == kEditMode) {
    setWindowTitle(QStringLiteral("Edit an entry"));
    const EngineEntry& entry = record.Catalogue.Entry(record.Catalogue.CurrentEngine);
    ShowEntry(entry);
    LoadPreview(entry.logo);
  }
  if (record.EditorMode == kAddMode) {
    setWindowTitle(QStringLiteral("Add an entry"));
    ShowEntry(EngineEntry{});
    image1_->clear();
  }
  if (record.HelpBarsOn == 1) help_bar_->show();
  if (record.HelpBarsOn == 0) help_bar_->hide();
}

void EditWindow::ShowEntry(const EngineEntry& entry) {
  text1_->setText(FromUtf8(entry.name));
  text2_->setText(FromUtf8(entry.category));
  h_address_->setText(FromUtf8(entry.home));
  a_address_->setText(FromUtf8(entry.advanced));
  prefix_spec_->setText(FromUtf8(entry.prefix));
  suffix_spec_->setText(FromUtf8(entry.suffix));
  pic_path_->setText(FromUtf8(entry.logo));
}

EngineEntry EditWindow::Texts() const {
  return EngineEntry{ToUtf8(text1_),     ToUtf8(text2_),       ToUtf8(h_address_),
                     ToUtf8(a_address_), ToUtf8(prefix_spec_), ToUtf8(suffix_spec_),
                     ToUtf8(pic_path_)};
}

void EditWindow::LoadPreview(const std::string& path) {
  if (path.empty()) {
    image1_->clear();
    return;
  }
  const QPixmap picture = LoadPictureFile(path);
  if (!picture.isNull()) image1_->setPixmap(picture);
}

bool EditWindow::IsDuplicate(const EngineEntry& texts) const {
  const ProgramRecord& record = windows_.Record();
  const EngineCatalogue& catalogue = record.Catalogue;
  for (int n = 1; n <= catalogue.EngineCount; ++n) {
    if (record.EditorMode == kEditMode && n == catalogue.CurrentEngine) continue;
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
  if (record.EditorMode == kEditMode) {
    // The entry has to be there still; another entry is never overwritten.
    if (!catalogue.UpdateEntry(catalogue.CurrentEngine, texts)) {
      TellNoEntrySelected(prompt);
      return;
    }
  } else if (record.EditorMode == kAddMode) {
    if (!catalogue.AppendEntry(texts)) {
      TellCatalogueFull(prompt);
      return;
    }
  } else {
    // Nothing is pending: closing now would look like a save that never was.
    TellNothingToSave(prompt);
    return;
  }
  windows_.Setup().EnableAndFocus();
  hide();
}

void EditWindow::CancelRoutine() {
  windows_.Record().EditorMode = 0;
  SetupWindow& setup = windows_.Setup();
  setup.setEnabled(true);
  hide();
  // Hiding the active window need not activate another one here.
  setup.EnableAndFocus();
}

void EditWindow::PickLogo() {
  FileDialog& dialog = windows_.Svc().files;
  const char sep = std::filesystem::path::preferred_separator;
  dialog.InitialDir = windows_.Record().ProgramDir + sep + "logo";
  dialog.Filter = kPickerPattern;
  dialog.Flags = 4;
  dialog.DialogTitle = "Choose Picture";
  dialog.FileName = kPickerPattern;
  dialog.ShowOpen();
  if (dialog.FileName.empty() || dialog.FileName == kPickerPattern) return;
  const std::string path = std::filesystem::absolute(dialog.FileName).string();
  pic_path_->setText(FromUtf8(path));
  LoadPreview(path);
}

void EditWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  WindowSet& windows = windows_;
  CancelRoutine();
  // The window set lets go of it now and deletes it once this event is over;
  // the setup window's activation routine follows from the focus, as after Cancel.
  windows.DestroyEdit();
}

}  // namespace fendrel
