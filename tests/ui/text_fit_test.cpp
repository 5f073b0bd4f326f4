// The windows were laid out for Arial and MS Sans Serif: with a font of
// Arial's metrics standing in for both, texts fit where the layout puts them.

#include <QAbstractButton>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "SetupTestSupport.h"
#include "ui/qt/ArtPictures.h"
#include "ui/qt/ButtonArt.h"

namespace fendrel::testing {
namespace {

TEST(TextFit, TheDesignedFontsAreLiberationSans) {
  for (const char* family : {"Arial", "MS Sans Serif"}) {
    EXPECT_EQ(QFontInfo(QFont(QString::fromLatin1(family), 9)).family(), "Liberation Sans")
        << family;
  }
  // Message boxes and dialogs use the windows' font.
  EXPECT_EQ(QFontInfo(QApplication::font()).family(), "Liberation Sans");
  Program program(ContentWith(NumberedEntries(1)));
  const main_controls::Name<> names[] = {main_controls::kCategories, main_controls::kKeywords,
                                         main_controls::kHelpBar};
  for (const main_controls::Name<> name : names) {
    EXPECT_EQ(QFontInfo(Child(&program.MainWidget(), name)->font()).family(), "Liberation Sans")
        << name.text;
  }
}

// The width a drop-down list has for the text of its selected line.
int TextRoom(QComboBox* combo) {
  QStyleOptionComboBox option;
  option.initFrom(combo);
  option.editable = combo->isEditable();
  option.frame = combo->hasFrame();
  return combo->style()
             ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
             .width() -
         2;
}

// Three browser options in the frame designed for two: each caption whole in
// its button, the buttons apart and inside the frame, below its title.
TEST(TextFit, BrowserOptionsShowTheirCaptionsWholeInsideTheirFrame) {
  Program program(ContentWith(NumberedEntries(1)));
  program.OpenSetup();
  program.ShowTab(1);
  auto* frame = Child<QGroupBox>(&program.SetupWidget(), setup_controls::kBrowserFrame);
  const QRect inside = frame->contentsRect();
  const int title_bottom = frame->fontMetrics().height();
  int below = title_bottom;
  for (const auto name :
       {setup_controls::kExplorer, setup_controls::kNavigator, setup_controls::kDefaultBrowser}) {
    QRadioButton* option = Child<QRadioButton>(&program.SetupWidget(), name);
    ASSERT_NE(option, nullptr) << name;
    ASSERT_TRUE(option->isVisible()) << name;
    EXPECT_LE(option->sizeHint().width(), option->width()) << name;
    EXPECT_GE(option->height(), option->fontMetrics().height()) << name;
    EXPECT_TRUE(inside.contains(option->geometry()))
        << name << " rows " << option->y() << " to " << option->geometry().bottom() << ", inside "
        << inside.top() << " to " << inside.bottom();
    EXPECT_GE(option->y(), below) << name;
    below = option->geometry().bottom() + 1;
  }
}

TEST(TextFit, HelpBarsAndListsShowTheirTextsWhole) {
  Program program(ContentWith({Entry("Debian Packages", "Software", "http://d.test/"),
                               Entry("OpenStreetMap", "Software", "http://o.test/")},
                              "1"));
  // The longest help texts of the setup window and the editor.
  program.OpenSetup();
  QLabel* setup_bar = program.SetupHelpBar();
  for (const char* text :
       {"Choose Netscape Navigator as your Browser", "Choose your Default Browser"}) {
    setup_bar->setText(text);
    EXPECT_LE(setup_bar->sizeHint().width(), setup_bar->width()) << text;
  }
  program.ShowEngines();
  program.ClickEdit();
  QLabel* edit_bar = program.EditHelpBar();
  edit_bar->setText("Engine Advanced Search Address");
  EXPECT_LE(edit_bar->sizeHint().width(), edit_bar->width());
  program.Cancel();

  // The names in the engine column of the catalogue list.
  QTreeWidget& list = program.ListView();
  const int margin =
      2 * (list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
  for (int row = 0; row < list.topLevelItemCount(); ++row) {
    const QString name = list.topLevelItem(row)->text(2);
    EXPECT_LE(list.fontMetrics().horizontalAdvance(name) + margin, list.columnWidth(2))
        << Utf8(name);
  }
  program.Done();

  // And in the main window's engine list. ("Debian Packages" is wider than
  // that field in Arial itself: 94 pixels.)
  QComboBox* engines = Child<QComboBox>(&program.MainWidget(), main_controls::kEngines);
  const int index = engines->findText("OpenStreetMap");
  ASSERT_GE(index, 0);
  EXPECT_LE(engines->fontMetrics().horizontalAdvance(engines->itemText(index)), TextRoom(engines));
}

// The suite runs this file's cases at the scales of today's screens too
// (QT_SCALE_FACTOR 1.5 and 2): the windows keep their designed sizes in
// Qt's own pixels, which the screen shows in as many more of its own, and
// the designed pictures are drawn in the screen's pixels, not enlarged.
TEST(TextFit, PicturesAreDrawnInTheScreensPixels) {
  Program program(ContentWith(NumberedEntries(1)));
  QWidget& strip = program.MainWidget();
  const qreal ratio = strip.devicePixelRatioF();
  EXPECT_EQ(ratio, qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
  for (const auto name : {main_controls::kQuit, main_controls::kSetup, main_controls::kAdvanced,
                          main_controls::kSearch}) {
    auto* button = Child<QAbstractButton>(&strip, name);
    ASSERT_NE(button, nullptr) << name.text;
    EXPECT_EQ(button->iconSize(), QSize(22, 22)) << name.text;
    // Drawn in as many pixels as the screen shows it in, not enlarged by the icon.
    EXPECT_EQ(button->icon().availableSizes(), QList<QSize>{QSize(22, 22) * ratio}) << name.text;
  }
  program.OpenSetup();
  const struct {
    setup_controls::Name<> name;
    QSize size;
  } pictures[] = {{setup_controls::kBanner, {105, 32}}, {setup_controls::kAboutLogo, {105, 100}}};
  for (const auto& picture : pictures) {
    auto* label = Child<QLabel>(&program.SetupWidget(), picture.name);
    ASSERT_NE(label, nullptr) << picture.name.text;
    EXPECT_EQ(label->pixmap().devicePixelRatio(), ratio) << picture.name.text;
    EXPECT_EQ(label->pixmap().deviceIndependentSize().toSize(), picture.size) << picture.name.text;
    EXPECT_EQ(label->pixmap().size(), picture.size * ratio) << picture.name.text;
  }
}

QImage Pixels(const QPixmap& pixmap) {
  return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// At one screen pixel for each designed one the strip shows pictures drawn
// while the program was built; they must be what the drawing code draws.
TEST(TextFit, TheStripsPicturesAndIconAreTheDrawnOnes) {
  Program program(ContentWith(NumberedEntries(1)));
  QWidget& strip = program.MainWidget();
  const qreal ratio = strip.devicePixelRatioF();
  const struct {
    main_controls::Name<> name;
    ui::Art art;
  } buttons[] = {{main_controls::kQuit, ui::Art::Quit},
                 {main_controls::kSetup, ui::Art::Setup},
                 {main_controls::kAdvanced, ui::Art::Advanced},
                 {main_controls::kSearch, ui::Art::Search}};
  for (const auto& button : buttons) {
    auto* widget = Child<QAbstractButton>(&strip, button.name);
    ASSERT_NE(widget, nullptr) << button.name.text;
    const QImage drawn = Pixels(qt::DrawnArtPicture(button.art, ratio));
    EXPECT_EQ(Pixels(widget->icon().pixmap(QSize(22, 22), ratio)), drawn) << button.name.text;
  }
  for (int size : qt::kAppIconSizes) {
    const QImage shown = Pixels(strip.windowIcon().pixmap(QSize(size, size), 1.0));
    EXPECT_EQ(shown, Pixels(qt::AppIconPicture(size))) << size;
  }
}

}  // namespace
}  // namespace fendrel::testing
