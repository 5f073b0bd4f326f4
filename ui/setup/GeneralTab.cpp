#include "ui/setup/GeneralTab.h"

#include "app/ProgramRecord.h"
#include "ui/setup/FitText.h"
#include "ui/setup/SetupPictures.h"
#include "ui/setup/Twips.h"

namespace fendrel {

namespace {

template <typename W>
W* Named(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

QToolButton* DrumButton(QWidget* parent, const char* name, bool glowing) {
  auto* button = Named(new QToolButton(parent), name);
  button->setIcon(QIcon(DrumPicture(glowing)));
  button->setIconSize(QSize(32, 32));
  button->setAutoRaise(false);
  button->setGeometry(TwipsRect(525, 420, 540, 540));
  return button;
}

// Unselects one button of an exclusive pair, which the pair would refuse.
void Unselect(QRadioButton* button) {
  button->setAutoExclusive(false);
  button->setChecked(false);
  button->setAutoExclusive(true);
}

}  // namespace

GeneralTab::GeneralTab(ProgramRecord& record, QWidget* tab_control)
    : TabPage(tab_control), record_(record) {
  frame1_ = Named(new QGroupBox(QStringLiteral("Choose Browser"), this), "Frame1");
  Place(frame1_, TwipsRect(210, 525, 2640, 1065));
  option1_ = Named(new QRadioButton(QStringLiteral("Internet Explorer"), frame1_), "Option1");
  option1_->setGeometry(TwipsRect(420, 315, 1695, 300));
  option2_ = Named(new QRadioButton(QStringLiteral("Netscape Navigator"), frame1_), "Option2");
  option2_->setGeometry(TwipsRect(420, 630, 1800, 315));
  option2_->setChecked(true);

  frame2_ = Named(new QGroupBox(QStringLiteral("    Clear History"), this), "Frame2");
  Place(frame2_, TwipsRect(3045, 525, 1695, 1065));
  drum_glowing_ = DrumButton(frame2_, "Mh3dCommand1", true);
  drum_plain_ = DrumButton(frame2_, "Mh3dCommand2", false);
  drum_plain_->hide();

  frame3_ = Named(new QGroupBox(QStringLiteral("Options"), this), "Frame3");
  Place(frame3_, TwipsRect(210, 1785, 4530, 1065));
  ontop_ = Named(new QCheckBox(QStringLiteral("Always on top"), frame3_), "ontop");
  ontop_->setGeometry(TwipsRect(420, 420, 1485, 225));
  stat_bar_ = Named(new QCheckBox(QStringLiteral("Helpbars"), frame3_), "stat_bar");
  stat_bar_->setGeometry(TwipsRect(420, 735, 1170, 225));
  stat_bar_->setChecked(true);
  check1_ = Named(new QCheckBox(QStringLiteral("Not used"), frame3_), "Check1");
  check1_->setGeometry(TwipsRect(2205, 420, 1065, 225));
  check1_->setEnabled(false);
  check2_ = Named(new QCheckBox(QStringLiteral("Not used"), frame3_), "Check2");
  check2_->setGeometry(TwipsRect(2205, 735, 1065, 225));
  check2_->setEnabled(false);

  // clicked() comes from the user only, never from setChecked().
  // Captions keep their text within their frames.
  for (QWidget* control : std::initializer_list<QWidget*>{option1_, option2_}) {
    GrowToText(control, frame1_->width() - control->x() - 4);
  }
  for (QWidget* control : std::initializer_list<QWidget*>{ontop_, stat_bar_}) {
    GrowToText(control, check1_->x() - control->x() - 4);
  }
  for (QWidget* control : std::initializer_list<QWidget*>{check1_, check2_}) {
    GrowToText(control, frame3_->width() - control->x() - 4);
  }

  connect(ontop_, &QCheckBox::clicked, this,
          [this](bool ticked) { record_.AlwaysOnTop = ticked ? 1 : 0; });
  connect(stat_bar_, &QCheckBox::clicked, this,
          [this](bool ticked) { record_.HelpBarsOn = ticked ? 1 : 0; });
  connect(option1_, &QRadioButton::clicked, this, [this] { record_.BrowserChoice = "IE"; });
  connect(option2_, &QRadioButton::clicked, this, [this] { record_.BrowserChoice = "NN"; });
  connect(drum_glowing_, &QToolButton::clicked, this, &GeneralTab::ClearHistoryClicked);
}

void GeneralTab::ShowOptions() {
  // Only 1 shows as ticked: the main window treats any other value as off.
  stat_bar_->setChecked(record_.HelpBarsOn == 1);
  ontop_->setChecked(record_.AlwaysOnTop == 1);
  if (record_.BrowserChoice == "IE") {
    option1_->setChecked(true);
  } else {
    option2_->setChecked(true);
  }
  const BrowserOptionStates& states = record_.BrowserOptions;
  option1_->setEnabled(states.Option1Enabled);
  option2_->setEnabled(states.Option2Enabled);
  if (!states.Option1Enabled) Unselect(option1_);
  if (!states.Option2Enabled) Unselect(option2_);
}

void GeneralTab::ShowDrums(bool has_history) {
  drum_glowing_->setVisible(has_history);
  drum_plain_->setVisible(!has_history);
}

}  // namespace fendrel
