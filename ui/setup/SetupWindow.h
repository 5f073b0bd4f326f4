#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>
#include <string>

namespace fendrel {

class WindowSet;
class AboutTab;
class CatalogueTab;
class GeneralTab;
class HoverTip;

// The setup window: options, browser choice, history clearing and the
// catalogue. Created hidden with its load routine run; Done only hides it, so
// the tab in front, the list's sort order and the options' states stay.
class SetupWindow : public QWidget {
  Q_OBJECT
 public:
  explicit SetupWindow(WindowSet& windows);
  ~SetupWindow() override;

  void Open();            // the setup action: shown, not modal, activated
  void EnableAndFocus();  // the editor closing: enabled and activated
  int OntopState() const;
  std::string StartupText() const;

  void LoadRoutine();
  void ActivationRoutine();
  void CloseRoutine();
  void ClearHistoryRoutine();

  QTabWidget* Tabs() const { return tabs_; }
  GeneralTab* General() const { return general_; }
  CatalogueTab* Catalogue() const { return catalogue_; }
  QLabel* HelpBarLabel() const { return help_bar_; }
  QPushButton* DoneButton() const { return done_; }

 signals:
  // The activation routine is running.
  void Activated();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  WindowSet& windows_;
  QTabWidget* tabs_;
  CatalogueTab* catalogue_;
  GeneralTab* general_;
  AboutTab* about_;
  QLabel* help_bar_;
  QPushButton* done_;
  HoverTip* tip_;
};

}  // namespace fendrel
