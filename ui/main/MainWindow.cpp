#include "ui/main/MainWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPalette>
#include <QScreen>
#include <QSessionManager>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "app/AddressOpener.h"
#include "app/ProgramRecord.h"
#include "app/UserPrompt.h"
#include "browser/BrowserDetection.h"
#include "store/Settings.h"
#include "ui/common/EnterClicksButtons.h"
#include "ui/common/FocusOutline.h"
#include "ui/common/PictureFile.h"
#include "ui/common/SelectionList.h"
#include "ui/common/WindowSet.h"
#include "ui/edit/EditWindow.h"
#include "ui/help/HelpTables.h"
#include "ui/help/HoverTip.h"
#include "ui/main/ButtonArt.h"
#include "ui/main/KeywordBox.h"
#include "ui/main/SearchAddress.h"
#include "ui/setup/SetupWindow.h"
#include "ui/setup/Twips.h"

namespace fendrel {

namespace {

QRect FromTwips(int left, int top, int width, int height) {
  return QRect(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
               height / kTwipsPerPixel);
}

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

void Colour(QWidget* widget, QColor background, QColor text) {
  QPalette palette = widget->palette();
  for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button}) {
    palette.setColor(role, background);
  }
  for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
    palette.setColor(role, text);
  }
  palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
  palette.setColor(QPalette::HighlightedText, text);
  widget->setPalette(palette);
}

// The drop-down list is a window of its own and keeps the colours of the box.
void Colour(QComboBox* combo, QColor background, QColor text) {
  Colour(static_cast<QWidget*>(combo), background, text);
  Colour(combo->view(), background, text);
  if (QWidget* popup = combo->view()->window(); popup != combo->window()) {
    Colour(popup, background, text);
  }
}

QFont Arial(qreal points) { return DesignedFont(QStringLiteral("Arial"), points); }

QPushButton* PictureButton(QWidget* parent, const char* name, const QRect& place,
                           const QPixmap& picture) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(place);
  if (!picture.isNull()) {
    button->setIcon(picture);
    button->setIconSize(picture.size());
  }
  return button;
}

}  // namespace

int TwipsToPixels(long twips, double factor) {
  const double pixels = std::nearbyint(static_cast<double>(twips) * factor);
  return static_cast<int>(std::clamp(pixels, -32768.0, 32767.0));
}

QPoint KeepOnScreen(QPoint origin, QSize size) {
  // The caption's height of the window must be reachable to move it.
  const QRect strip(origin, QSize(size.width(), std::min(size.height(), 20)));
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen->availableGeometry().intersects(strip)) return origin;
  }
  QScreen* primary = QGuiApplication::primaryScreen();
  if (primary == nullptr) return origin;
  const QRect area = primary->availableGeometry();
  const int x =
      std::clamp(origin.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width()));
  const int y =
      std::clamp(origin.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()));
  return QPoint(x, y);
}

MainWindow::MainWindow(WindowSet& windows)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      windows_(windows),
      record_(windows.Record()) {
  setObjectName(QStringLiteral("main"));
  setWindowTitle(QString::fromLatin1(kAppTitle));
  setWindowIcon(AppIcon());
  setAttribute(Qt::WA_QuitOnClose, false);
  Colour(this, QColor(192, 192, 192), Qt::black);
  setAutoFillBackground(true);
  setFont(DesignFont());
  setFixedSize(kClientWidth, ClientHeight());
  BuildControls();

  quit_ = [] { QCoreApplication::quit(); };
  // The desktop session ending closes the program the way its close box does.
  connect(qApp, &QGuiApplication::commitDataRequest, this,
          [this](QSessionManager&) { Shutdown(); });
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { Shutdown(); });
}

MainWindow::~MainWindow() = default;

QSet<QString> MainWindow::ControlNames() {
  return {QStringLiteral("cat_combo"),    QStringLiteral("eng_combo"),
          QStringLiteral("Searchstring"), QStringLiteral("quit_button"),
          QStringLiteral("setup_button"), QStringLiteral("img"),
          QStringLiteral("adv_button"),   QStringLiteral("search_button"),
          QStringLiteral("Label2"),       QStringLiteral("Label1")};
}

void MainWindow::BuildControls() {
  cat_combo_ = new QComboBox(this);
  cat_combo_->setObjectName(QStringLiteral("cat_combo"));
  cat_combo_->setGeometry(FromTwips(0, -15, 1395, 345));
  cat_combo_->setFont(Arial(9));
  Colour(cat_combo_, Qt::black, QColor(0, 255, 255));
  categories_ = new SelectionList(cat_combo_, SelectionList::Order::Sorted);
  categories_->SetHandler([this] { CategoryHandler(); });

  eng_combo_ = new QComboBox(this);
  eng_combo_->setObjectName(QStringLiteral("eng_combo"));
  eng_combo_->setGeometry(FromTwips(1395, -15, 1710, 345));
  eng_combo_->setFont(Arial(9));
  Colour(eng_combo_, Qt::black, QColor(128, 255, 255));
  engines_ = new SelectionList(eng_combo_, SelectionList::Order::Sorted);
  engines_->SetHandler([this] { EngineHandler(); });

  searchstring_ = new QComboBox(this);
  searchstring_->setObjectName(QStringLiteral("Searchstring"));
  searchstring_->setGeometry(FromTwips(0, 330, 3105, 360));
  keywords_ = new KeywordBox(searchstring_);
  searchstring_->setFont(Arial(9.75));
  Colour(searchstring_, Qt::black, QColor(255, 255, 0));
  keywords_->SetEnterHandler([this] { SearchAction(); });

  quit_button_ = PictureButton(this, "quit_button", FromTwips(0, 705, 510, 435), QuitPicture());
  setup_button_ =
      PictureButton(this, "setup_button", FromTwips(495, 705, 570, 435), SetupPicture());
  img_ = PictureButton(this, "img", FromTwips(1050, 705, 960, 435), QPixmap());
  adv_button_ =
      PictureButton(this, "adv_button", FromTwips(1995, 705, 540, 435), AdvancedPicture());
  search_button_ =
      PictureButton(this, "search_button", FromTwips(2520, 705, 570, 435), SearchPicture());
  connect(quit_button_, &QPushButton::clicked, this, [this] { Shutdown(); });
  connect(setup_button_, &QPushButton::clicked, this, [this] { SetupAction(); });
  connect(img_, &QPushButton::clicked, this, [this] { HomePageAction(); });
  connect(adv_button_, &QPushButton::clicked, this, [this] { AdvancedPageAction(); });
  connect(search_button_, &QPushButton::clicked, this, [this] { SearchAction(); });

  label2_ = new QLabel(this);
  label2_->setObjectName(QStringLiteral("Label2"));
  label2_->setGeometry(FromTwips(0, 1170, 3090, 255));
  label2_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label2_->setIndent(2);
  QFont bar_font = label2_->font();
  bar_font.setPointSizeF(8.25);
  label2_->setFont(bar_font);

  label1_ = new QLabel(QStringLiteral("Label1"), this);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setGeometry(FromTwips(840, 1575, 645, 225));
  label1_->setFrameStyle(QFrame::Box | QFrame::Plain);
  label1_->hide();

  tip_ = new HoverTip(this, ControlNames());
  new HelpBar(label2_, tip_, MainHelpTable());

  // On black the toolkit's focus frame cannot be seen.
  for (QWidget* control : {static_cast<QWidget*>(cat_combo_), static_cast<QWidget*>(eng_combo_),
                           static_cast<QWidget*>(searchstring_)}) {
    new FocusOutline(control);
  }
  LetEnterClickButtons(this);
}

int MainWindow::ClientHeight() const {
  return record_.HelpBarsOn == 1 ? kHeightWithHelpBar : kHeightWithoutHelpBar;
}

// The flag goes to the existing native window: re-creating it would take the
// window away from under the user and lose the focus.
void MainWindow::ApplyOnTop() {
  const bool on_top = record_.AlwaysOnTop == 1;
  Qt::WindowFlags flags = windowFlags();
  if (flags.testFlag(Qt::WindowStaysOnTopHint) == on_top) return;
  flags.setFlag(Qt::WindowStaysOnTopHint, on_top);
  overrideWindowFlags(flags);
  if (QWindow* native = windowHandle()) native->setFlags(flags);
}

void MainWindow::Start(platform::Registry& registry) {
  LowerActionButtons();
  LoadSettings(record_);
  keywords_->ShowHistory(record_.History.Items());

  ApplyOnTop();
  setFixedSize(kClientWidth, ClientHeight());
  const QPoint place(TwipsToPixels(record_.WindowLeft, kPlacementFactor),
                     TwipsToPixels(record_.WindowTop, kPlacementFactor));
  move(place);
  show();
  // A place on a screen that is gone would leave the window out of reach.
  const QPoint reachable = KeepOnScreen(pos(), frameGeometry().size());
  if (reachable != pos()) move(reachable);
  activateWindow();

  RunBrowserDetection(record_, registry, windows_.Svc().prompt);

  Activate();
  // The window system's first activation of the window, still to come, is
  // the one this routine has just stood for.
  windows_.Tracker().Register(
      this, [this] { Activate(); }, true);
}

void MainWindow::Activate() {
  if (shut_down_) return;
  emit Activated();
  EngineCatalogue& catalogue = record_.Catalogue;
  record_.CategoryClickGuard = 1;
  // The window stays where it is: only the on-top state is applied again.
  ApplyOnTop();
  activateWindow();

  categories_->Clear();
  engines_->Clear();
  categories_->Fill(catalogue.ListCategories());
  const EngineEntry current = catalogue.Entry(catalogue.CurrentEngine);
  // With no line to select the guard would swallow the user's next choice.
  if (!categories_->SelectText(Text(current.category))) record_.CategoryClickGuard = 2;

  ShowButtonsFor(current);
  engines_->Fill(catalogue.ListEngines(current.category));
  engines_->SelectText(Text(current.name));

  LoadLogo(catalogue.Entry(catalogue.CurrentEngine).logo);
  setFixedSize(kClientWidth, ClientHeight());
  searchstring_->setFocus();
}

void MainWindow::HistoryChanged() { keywords_->ShowHistory(record_.History.Items()); }

void MainWindow::EnableAndFocus() {
  setEnabled(true);
  raise();
  activateWindow();
  windows_.Tracker().FocusGiven(this);
}

void MainWindow::CategoryHandler() {
  if (record_.CategoryClickGuard == 1) {
    record_.CategoryClickGuard = 2;
    return;
  }
  const std::string category = categories_->SelectedTextUtf8();
  engines_->Clear();
  engines_->Fill(record_.Catalogue.ListEngines(category));
  engines_->Select(0);
}

void MainWindow::EngineHandler() {
  EngineCatalogue& catalogue = record_.Catalogue;
  catalogue.CurrentEngine = catalogue.FindEntry(
      engines_->SelectedTextUtf8(), categories_->SelectedTextUtf8(), catalogue.CurrentEngine);
  const EngineEntry& entry = catalogue.Entry(catalogue.CurrentEngine);
  LoadLogo(entry.logo);
  ShowButtonsFor(entry);
  LowerActionButtons();
}

void MainWindow::ShowButtonsFor(const EngineEntry& entry) {
  adv_button_->setVisible(!entry.advanced.empty());
  img_->setVisible(!entry.home.empty());
  search_button_->setVisible(!entry.prefix.empty());
}

void MainWindow::LowerActionButtons() {
  img_->lower();
  adv_button_->lower();
  search_button_->lower();
}

// An empty path clears the picture; a file that does not load keeps the old
// one; the picture already shown is not read again.
void MainWindow::LoadLogo(const std::string& logo_path) {
  if (logo_path.empty()) {
    logo_ = QPixmap();
    logo_path_.clear();
    img_->setIcon(QIcon());
    return;
  }
  if (logo_path == logo_path_ && !logo_.isNull()) return;
  const QPixmap picture = LoadPictureFile(logo_path);
  if (picture.isNull()) return;
  logo_ = picture;
  logo_path_ = logo_path;
  img_->setIcon(QIcon(picture));
  img_->setIconSize(picture.size().boundedTo(img_->size() - QSize(4, 4)));
}

void MainWindow::FindActionEngine() {
  record_.ActionEngine = record_.Catalogue.FindEntry(
      engines_->SelectedTextUtf8(), categories_->SelectedTextUtf8(), record_.ActionEngine);
}

// A number kept from an earlier action may name an entry deleted since: its
// slot holds the deletion's markers, never an address to open.
const EngineEntry& MainWindow::ActionEntry() const {
  const EngineCatalogue& catalogue = record_.Catalogue;
  return catalogue.Entry(catalogue.IsEntry(record_.ActionEngine) ? record_.ActionEngine : 0);
}

void MainWindow::SearchAction() {
  FindActionEngine();
  const std::string keywords = keywords_->Text();
  const std::string encoded = EncodeKeywords(keywords);
  if (!keywords.empty()) {
    record_.History.RememberKeyword(keywords);
    keywords_->ShowHistory(record_.History.Items());
  }
  const EngineEntry& entry = ActionEntry();
  record_.PendingAddress = entry.prefix + encoded + entry.suffix;
  OpenPending();
}

void MainWindow::HomePageAction() {
  FindActionEngine();
  record_.PendingAddress = ActionEntry().home;
  OpenPending();
}

void MainWindow::AdvancedPageAction() {
  FindActionEngine();
  record_.PendingAddress = ActionEntry().advanced;
  OpenPending();
}

void MainWindow::OpenPending() {
  windows_.Svc().opener.OpenAddress();
  searchstring_->setFocus();
}

void MainWindow::SetupAction() {
  EngineCatalogue& catalogue = record_.Catalogue;
  catalogue.CurrentEngine = catalogue.FindEntry(
      engines_->SelectedTextUtf8(), categories_->SelectedTextUtf8(), catalogue.CurrentEngine);
  windows_.Setup().Open();
  setEnabled(false);
}

void MainWindow::Shutdown() {
  if (shut_down_) return;
  shut_down_ = true;

  const QPoint place = pos();
  const WindowEdgesTwips edges{static_cast<long>(place.x()) * kTwipsPerPixel,
                               static_cast<long>(place.y()) * kTwipsPerPixel};
  UserPrompt& prompt = windows_.Svc().prompt;
  SaveOutcome outcome = SaveSettings(record_, windows_, edges, prompt);
  while (!outcome.ok) {
    const std::string message = "Fendrel could not save its settings to\r" +
                                record_.Profile.FilePath() + "\r\r" + outcome.reason;
    // Offering Retry where no try can succeed would only fail again.
    if (!outcome.retry_can_help) {
      prompt.Show(message + "\r\rFendrel quits without saving this run's changes.", kAppTitle,
                  UserPrompt::Buttons::Ok, UserPrompt::Icon::Critical);
      break;
    }
    if (prompt.Show(message + "\r\rTry again, or quit without saving this run's changes?",
                    kAppTitle, UserPrompt::Buttons::RetryQuit,
                    UserPrompt::Icon::Critical) != UserPrompt::Answer::Retry) {
      break;
    }
    outcome = record_.Profile.Save();
  }

  record_.ExplorerObject.reset();
  if (release_) release_();

  if (windows_.HasEdit()) windows_.Edit().hide();
  if (windows_.HasSetup()) windows_.Setup().hide();
  hide();
  if (quit_) quit_();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  Shutdown();
  event->accept();
}

}  // namespace fendrel
