#include "ui/setup/CatalogueTab.h"

#include "app/ProgramRecord.h"
#include "app/UserPrompt.h"
#include "store/NumberText.h"
#include "ui/common/FocusOutline.h"
#include "ui/common/WindowSet.h"
#include "ui/edit/EditWindow.h"
#include "ui/edit/EditorRefusals.h"
#include "ui/setup/Twips.h"

namespace fendrel {

namespace {

const QColor kRowColor(0, 255, 255);

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, const QRect& rect) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  button->setGeometry(rect);
  return button;
}

}  // namespace

CatalogueTab::CatalogueTab(WindowSet& windows, QWidget* parent)
    : QFrame(parent), windows_(windows) {
  setObjectName(QStringLiteral("Mh3dFrame1"));
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(2);

  list_ = new MultiColumnList(
      {QStringLiteral("id."), QStringLiteral("Category"), QStringLiteral("Engine Name")}, this);
  list_->setObjectName(QStringLiteral("E_list"));
  list_->setGeometry(TwipsRect(105, 105, 3270, 2490));
  // Cyan rows read best on black, as in the main window's lists.
  QPalette palette = list_->palette();
  palette.setColor(QPalette::Base, Qt::black);
  palette.setColor(QPalette::AlternateBase, Qt::black);
  palette.setColor(QPalette::Text, kRowColor);
  list_->setPalette(palette);
  list_->SetColumnRatios({5, 17, 20});
  new FocusOutline(list_);

  edit_ = Button(this, "command3", "Edit   >>", TwipsRect(3570, 420, 960, 330));
  add_ = Button(this, "Command6", "Add   >>", TwipsRect(3570, 945, 960, 330));
  delete_ = Button(this, "Command7", "Delete", TwipsRect(3570, 1470, 960, 330));

  label3_ = new QLabel(QStringLiteral("Startup id."), this);
  label3_->setObjectName(QStringLiteral("Label3"));
  label3_->setGeometry(TwipsRect(3675, 2040, 855, 225));

  total_ = new QComboBox(this);
  total_->setObjectName(QStringLiteral("total"));
  // The box reports typed text that equals an item as a choice once Enter is
  // pressed or the focus leaves; only a choice from the list is one. The
  // text field's signals reach these two handlers before and after the box's
  // own, which run in between.
  auto* field = new QLineEdit;
  const auto typing_commits = [this](bool on) { return [this, on] { typed_commit_ = on; }; };
  connect(field, &QLineEdit::returnPressed, this, typing_commits(true));
  connect(field, &QLineEdit::editingFinished, this, typing_commits(true));
  total_->setLineEdit(field);
  connect(field, &QLineEdit::returnPressed, this, typing_commits(false));
  connect(field, &QLineEdit::editingFinished, this, typing_commits(false));
  total_->setInsertPolicy(QComboBox::NoInsert);
  total_->setCompleter(nullptr);  // typed text stays as typed
  total_->setGeometry(TwipsRect(3645, 2265, 750, 315));
  QPalette box = total_->palette();
  box.setColor(QPalette::Text, Qt::black);
  total_->setPalette(box);

  connect(list_, &MultiColumnList::HeaderClicked, this, &CatalogueTab::HeaderClick);
  connect(list_, &MultiColumnList::RowSelected, this, &CatalogueTab::RowSelection);
  connect(list_, &MultiColumnList::RowDoubleClicked, this, [this] { EditRoutine(); });
  connect(edit_, &QPushButton::clicked, this, &CatalogueTab::EditRoutine);
  connect(add_, &QPushButton::clicked, this, &CatalogueTab::AddRoutine);
  connect(delete_, &QPushButton::clicked, this, &CatalogueTab::DeleteRoutine);
  // A choice from the list, by mouse or arrow keys; typing alone changes nothing.
  connect(total_, &QComboBox::activated, this, [this] {
    if (typed_commit_) return;
    windows_.Record().Catalogue.StartupEngine = total_->currentText().toStdString();
  });
}

void CatalogueTab::EmptyLists() {
  list_->Clear();
  total_->clear();
}

void CatalogueTab::FillEngineList() {
  const EngineCatalogue& catalogue = windows_.Record().Catalogue;
  for (int n = 1; n <= catalogue.EngineCount; ++n) {
    const EngineEntry& entry = catalogue.Entry(n);
    list_->SetRowColor(kRowColor);
    list_->AddRow(QString::number(n) + QLatin1Char('\t') + FromUtf8(entry.category) +
                  QLatin1Char('\t') + FromUtf8(entry.name));
  }
}

void CatalogueTab::FillStartupBox() {
  const EngineCatalogue& catalogue = windows_.Record().Catalogue;
  for (int k = 0; k < catalogue.EngineCount; ++k) total_->insertItem(k, QString::number(k + 1));
  // The arrow keys then move on from the number shown.
  const QString startup = FromUtf8(catalogue.StartupEngine);
  total_->setCurrentIndex(total_->findText(startup));
  total_->setEditText(startup);
}

void CatalogueTab::SelectCurrentRow() {
  const QString current = QString::number(windows_.Record().Catalogue.CurrentEngine);
  for (int r = 0; r < list_->RowCount(); ++r) {
    if (list_->Text(r, 0) == current) list_->SelectRow(r);
  }
}

QString CatalogueTab::StartupText() const { return total_->currentText(); }

void CatalogueTab::HeaderClick(int column) {
  list_->Clear();
  if (column == 1) {
    list_->SetSorted(true);
    list_->SetKeyOrder(QStringLiteral("1,2,0"));
  } else if (column == 2) {
    list_->SetSorted(true);
    list_->SetKeyOrder(QStringLiteral("2,1,0"));
  } else if (column == 0) {
    list_->SetSorted(false);
  }
  FillEngineList();
  SelectCurrentRow();
}

void CatalogueTab::RowSelection(int row) {
  // The number column ties the row to its entry; a row that names none
  // leaves the current entry as it was.
  const std::optional<long> number = ParseNumber(list_->Text(row, 0).toStdString());
  EngineCatalogue& catalogue = windows_.Record().Catalogue;
  if (number && catalogue.IsEntry(static_cast<int>(*number))) {
    catalogue.CurrentEngine = static_cast<int>(*number);
  }
}

void CatalogueTab::EditRoutine() {
  ProgramRecord& record = windows_.Record();
  if (!record.Catalogue.IsEntry(record.Catalogue.CurrentEngine)) {
    TellNoEntrySelected(windows_.Svc().prompt);
    return;
  }
  OpenEditor(1);
}

void CatalogueTab::AddRoutine() {
  if (windows_.Record().Catalogue.IsFull()) {
    TellCatalogueFull(windows_.Svc().prompt);
    return;
  }
  OpenEditor(2);
}

void CatalogueTab::OpenEditor(int mode) {
  windows_.Record().EditorMode = mode;
  window()->setEnabled(false);
  windows_.Edit().Open();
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
  if (answer != UserPrompt::Answer::Yes) return;
  if (!record.Catalogue.DeleteEntry()) return;
  emit Reload();
}

}  // namespace fendrel
