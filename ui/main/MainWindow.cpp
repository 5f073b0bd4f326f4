#include "ui/main/MainWindow.h"

#include <cmath>

#include "app/AddressOpener.h"
#include "app/ProgramRecord.h"
#include "app/Settings.h"
#include "app/UserPrompt.h"
#include "browser/BrowserDetection.h"
#include "platform/StartTrace.h"
#include "store/LogoPath.h"
#include "ui/common/WindowSet.h"
#include "ui/controls/ScreenPlace.h"
#include "ui/main/MainLayout.h"
#include "ui/main/SearchAddress.h"

namespace fendrel {

MainWindow::MainWindow(WindowSet& windows)
    : windows_(windows),
      record_(windows.Record()),
      built_(windows.Kit().Build(MainWindowLayout())),
      category_list_(Controls().Get(main_controls::kCategories)),
      engine_list_(Controls().Get(main_controls::kEngines)),
      keyword_box_(Controls().Get(main_controls::kKeywords)),
      quit_button_(Controls().Get(main_controls::kQuit)),
      setup_button_(Controls().Get(main_controls::kSetup)),
      logo_button_(Controls().Get(main_controls::kLogo)),
      advanced_button_(Controls().Get(main_controls::kAdvanced)),
      search_button_(Controls().Get(main_controls::kSearch)),
      categories_(category_list_),
      engines_(engine_list_),
      help_bar_(*built_, Controls().Get(main_controls::kHelpBar)) {
  categories_.SetHandler([this] { CategoryHandler(); });
  engines_.SetHandler([this] { EngineHandler(); });
  keyword_box_.OnEnter([this] { SearchAction(); });
  quit_button_.OnClick([this] { Shutdown(); });
  setup_button_.OnClick([this] { SetupAction(); });
  logo_button_.OnClick([this] { HomePageAction(); });
  advanced_button_.OnClick([this] { AdvancedPageAction(); });
  search_button_.OnClick([this] { SearchAction(); });
  // Closing the strip in any way the desktop offers ends the program.
  Frame().OnCloseCommand([this] { Shutdown(); });
}

MainWindow::~MainWindow() = default;

void MainWindow::Start(platform::Registry& registry) {
  LowerActionButtons();
  LoadSettings(record_);
  platform::TraceStep("settings read");
  keyword_box_.SetItems(record_.History.Items());

  ui::Window& frame = Frame();
  frame.SetOnTop(record_.AlwaysOnTop == 1);
  // Shown at the height the activation gives it, so the window system sizes
  // and draws the strip once rather than once for each height.
  frame.SetOuterSize(kOuterWidth, OuterHeight());
  // The place is kept in twips: at other than 96 dots per inch a pixel is
  // fewer of them.
  const double scale = frame.DpiScale();
  frame.MoveTo({ui::TwipsToPixels(record_.WindowLeft, ui::kPlacementFactor * scale),
                ui::TwipsToPixels(record_.WindowTop, ui::kPlacementFactor * scale)});
  frame.Show();
  // A place on a screen that is gone, or half off one, would leave part of
  // the strip out of reach; its size is the one the activation gives it.
  const ui::PixelPoint reachable = ui::KeepOnScreen(
      frame.Position(),
      {0, 0, static_cast<int>(std::lround(kOuterWidth * scale)),
       static_cast<int>(std::lround(OuterHeight() * scale))},
      windows_.Kit().ScreenAreas());
  if (!(reachable == frame.Position())) frame.MoveTo(reachable);
  platform::TraceStep("strip shown");

  // Said at once, before the user puts work into a run that cannot be saved.
  if (record_.Profile.ReadFailed()) {
    windows_.Svc().prompt.Show(
        "Fendrel could not read its settings from\r" + record_.Profile.FilePath() + "\r\r" +
            record_.Profile.ReadFailure() +
            "\r\rFendrel starts with the settings it ships with. Changes made in this run "
            "cannot be saved, and the file is left as it is.",
        kAppTitle, UserPrompt::Buttons::Ok, UserPrompt::Icon::Critical);
  }
  RunBrowserDetection(record_, registry, windows_.Svc().prompt);
  platform::TraceStep("browsers found");

  Activate();
  // The window system's first activation of the strip comes after this
  // routine has run: it counts as done.
  windows_.Tracker().Register(frame, [this] { Activate(); });
  windows_.Tracker().MarkActivated(frame);
}

void MainWindow::Activate() {
  if (shut_down_) return;
  EngineCatalogue& catalogue = record_.Catalogue;
  record_.CategoryClickGuard = CategoryClickGuard::SkipNext;
  // The window stays where it is: only the on-top state is applied again.
  Frame().SetOnTop(record_.AlwaysOnTop == 1);
  Frame().Activate();

  categories_.Clear();
  engines_.Clear();
  categories_.Fill(catalogue.ListCategories());
  const EngineEntry current = catalogue.Entry(catalogue.CurrentEngine);
  // With no line to select the guard would swallow the user's next choice.
  if (!categories_.SelectText(current.category)) {
    record_.CategoryClickGuard = CategoryClickGuard::Off;
  }

  ShowButtonsFor(current);
  engines_.Fill(catalogue.ListEngines(current.category));
  engines_.SelectText(current.name);
  platform::TraceStep("lists filled");

  LoadLogo(catalogue.Entry(catalogue.CurrentEngine).logo);
  platform::TraceStep("logo loaded");
  ApplyHeight();
  keyword_box_.Focus();
}

int MainWindow::OuterHeight() const {
  const int twips = record_.HelpBarsOn == 1 ? kHeightWithHelpBar : kHeightWithoutHelpBar;
  return twips / ui::kTwipsPerPixel;
}

void MainWindow::ApplyHeight() { Frame().SetOuterSize(kOuterWidth, OuterHeight()); }

void MainWindow::HistoryChanged() { keyword_box_.SetItems(record_.History.Items()); }

void MainWindow::EnableAndFocus() {
  Frame().SetEnabled(true);
  Frame().Activate();
}

void MainWindow::CategoryHandler() {
  if (record_.CategoryClickGuard == CategoryClickGuard::SkipNext) {
    record_.CategoryClickGuard = CategoryClickGuard::Off;
    return;
  }
  const std::string category = categories_.SelectedText();
  engines_.Clear();
  engines_.Fill(record_.Catalogue.ListEngines(category));
  engines_.Select(0);
}

void MainWindow::EngineHandler() {
  EngineCatalogue& catalogue = record_.Catalogue;
  catalogue.CurrentEngine = catalogue.FindEntry(engines_.SelectedText(), categories_.SelectedText(),
                                                catalogue.CurrentEngine);
  const EngineEntry& entry = catalogue.Entry(catalogue.CurrentEngine);
  LoadLogo(entry.logo);
  ShowButtonsFor(entry);
  LowerActionButtons();
}

void MainWindow::ShowButtonsFor(const EngineEntry& entry) {
  logo_button_.SetAccessibleName("Home page of " + entry.name);
  advanced_button_.SetVisible(!entry.advanced.empty());
  logo_button_.SetVisible(!entry.home.empty());
  search_button_.SetVisible(!entry.prefix.empty());
}

void MainWindow::LowerActionButtons() {
  logo_button_.SendToBack();
  advanced_button_.SendToBack();
  search_button_.SendToBack();
}

// An empty path clears the picture; a file that does not load keeps the old
// one; the picture shown already is not read again.
void MainWindow::LoadLogo(const std::string& logo_path) {
  if (logo_path.empty()) {
    logo_button_.ClearPicture();
    logo_shown_.clear();
    return;
  }
  if (logo_path == logo_shown_ && logo_button_.HasPicture()) return;
  if (logo_button_.LoadPicture(PictureFilePath(logo_path))) logo_shown_ = logo_path;
}

const EngineEntry& MainWindow::FindActionEngine() {
  const EngineCatalogue& catalogue = record_.Catalogue;
  record_.ActionEngine = catalogue.FindEntry(engines_.SelectedText(), categories_.SelectedText(),
                                             record_.ActionEngine);
  // A number left from an entry deleted since names no entry: it reads as
  // entry 0, never as the marker a freed slot holds.
  if (!catalogue.IsEntry(record_.ActionEngine)) return catalogue.Entry(0);
  return catalogue.Entry(record_.ActionEngine);
}

void MainWindow::SearchAction() {
  const EngineEntry& entry = FindActionEngine();
  const std::string keywords = keyword_box_.Text();
  const std::string encoded = EncodeKeywords(keywords);
  if (!keywords.empty()) {
    record_.History.RememberKeyword(keywords);
    keyword_box_.SetItems(record_.History.Items());
  }
  record_.PendingAddress = entry.prefix + encoded + entry.suffix;
  OpenPending();
}

void MainWindow::HomePageAction() {
  record_.PendingAddress = FindActionEngine().home;
  OpenPending();
}

void MainWindow::AdvancedPageAction() {
  record_.PendingAddress = FindActionEngine().advanced;
  OpenPending();
}

void MainWindow::OpenPending() {
  windows_.Svc().opener.OpenAddress();
  keyword_box_.Focus();
}

void MainWindow::SetupAction() {
  EngineCatalogue& catalogue = record_.Catalogue;
  catalogue.CurrentEngine = catalogue.FindEntry(engines_.SelectedText(), categories_.SelectedText(),
                                                catalogue.CurrentEngine);
  windows_.OpenSetup();
  Frame().SetEnabled(false);
}

void MainWindow::Shutdown() {
  if (shut_down_) return;
  shut_down_ = true;

  const ui::PixelPoint place = Frame().Position();
  const double twips_per_pixel = ui::kTwipsPerPixel / Frame().DpiScale();
  const WindowEdgesTwips edges{std::lround(place.x * twips_per_pixel),
                               std::lround(place.y * twips_per_pixel)};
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

  windows_.HideSetupAndEditor();
  Frame().Hide();
  windows_.Kit().Quit();
}

}  // namespace fendrel
