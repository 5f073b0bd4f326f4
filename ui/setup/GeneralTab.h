#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QToolButton>

#include "ui/setup/TabPage.h"

namespace fendrel {

struct ProgramRecord;

// The "General" tab: browser choice, history clearing and the two options.
// Only the user's clicks change the record; showing values from code does not.
class GeneralTab : public TabPage {
  Q_OBJECT
 public:
  GeneralTab(ProgramRecord& record, QWidget* tab_control);

  // The options and the browser as the record holds them, and the browser
  // options' enabled states that detection left.
  void ShowOptions();
  // The glowing drum while there is history to clear, else the plain one.
  void ShowDrums(bool has_history);

  QCheckBox* OnTop() const { return ontop_; }
  QCheckBox* HelpBars() const { return stat_bar_; }
  QRadioButton* Explorer() const { return option1_; }
  QRadioButton* Navigator() const { return option2_; }
  QToolButton* ClearButton() const { return drum_glowing_; }
  QToolButton* PlainDrum() const { return drum_plain_; }

 signals:
  void ClearHistoryClicked();

 private:
  ProgramRecord& record_;
  QGroupBox* frame1_;
  QRadioButton* option1_;
  QRadioButton* option2_;
  QGroupBox* frame2_;
  QToolButton* drum_glowing_;
  QToolButton* drum_plain_;
  QGroupBox* frame3_;
  QCheckBox* ontop_;
  QCheckBox* stat_bar_;
  QCheckBox* check1_;
  QCheckBox* check2_;
};

}  // namespace fendrel
