#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QPushButton>
#include <QSet>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

namespace fendrel {

namespace platform {
class Registry;
}

struct ProgramRecord;
struct EngineEntry;
class WindowSet;
class SelectionList;
class KeywordBox;
class HoverTip;

// The start window: two lists choose an engine, the keyword box and five
// picture buttons act on it. Its load reads the settings, its activation
// rebuilds it from the record, and closing it in any way saves and ends the
// program.
class MainWindow : public QWidget {
  Q_OBJECT
 public:
  // The strip's client area: the 213-pixel outer width of the design less its
  // 3-pixel fixed frame on either side, whatever frame the desktop adds;
  // heights with and without the help bar along the bottom.
  static constexpr int kClientWidth = 207;
  static constexpr int kHeightWithHelpBar = 96;
  static constexpr int kHeightWithoutHelpBar = 76;

  explicit MainWindow(WindowSet& windows);
  ~MainWindow() override;

  // The load: settings, placement, browsers, then the activation routine.
  void Start(platform::Registry& registry);
  // Rebuilds the lists around CurrentEngine and applies the options.
  void Activate();

  // The setup window's history clearing changed the keyword box's list.
  void HistoryChanged();
  // The setup window closing: enabled again and made the active window.
  void EnableAndFocus();

  // Saves once, lets go of the browser and ends the program.
  void Shutdown();
  bool HasShutDown() const { return shut_down_; }
  // What the end of the shutdown lets go of besides ExplorerObject, and how it
  // ends the program (tests keep the program running).
  void SetRelease(std::function<void()> release) { release_ = std::move(release); }
  void SetQuit(std::function<void()> quit) { quit_ = std::move(quit); }

  // The logo on the home-page button; null when it shows none.
  const QPixmap& Logo() const { return logo_; }

  static QSet<QString> ControlNames();

 signals:
  // The activation routine is running.
  void Activated();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void ApplyOnTop();
  int ClientHeight() const;

  void CategoryHandler();
  void EngineHandler();
  void ShowButtonsFor(const EngineEntry& entry);
  void LowerActionButtons();
  void LoadLogo(const std::string& logo_path);

  void SearchAction();
  void HomePageAction();
  void AdvancedPageAction();
  void SetupAction();
  void FindActionEngine();
  const EngineEntry& ActionEntry() const;
  void OpenPending();

  WindowSet& windows_;
  ProgramRecord& record_;

  QComboBox* cat_combo_ = nullptr;
  QComboBox* eng_combo_ = nullptr;
  QComboBox* searchstring_ = nullptr;
  QPushButton* quit_button_ = nullptr;
  QPushButton* setup_button_ = nullptr;
  QPushButton* img_ = nullptr;
  QPushButton* adv_button_ = nullptr;
  QPushButton* search_button_ = nullptr;
  QLabel* label2_ = nullptr;
  QLabel* label1_ = nullptr;
  SelectionList* categories_ = nullptr;
  SelectionList* engines_ = nullptr;
  KeywordBox* keywords_ = nullptr;
  HoverTip* tip_ = nullptr;

  QPixmap logo_;
  std::string logo_path_;  // the file logo_ was read from
  bool shut_down_ = false;
  std::function<void()> release_;
  std::function<void()> quit_;
};

// Twips to pixels as the program places its window: times `factor`, halves
// to the even neighbour, kept within 16 bits.
int TwipsToPixels(long twips, double factor);
inline constexpr double kPlacementFactor = 0.066666;

// `origin` when a strip of the window of `size` there lies on some screen;
// otherwise the nearest place on the primary screen.
QPoint KeepOnScreen(QPoint origin, QSize size);

}  // namespace fendrel
