/*
 * Fills the About page once, in its constructor, with two pictures and two labels. Positions are
 * given in twips, while each picture keeps the pixel size it was drawn at. The widgets are
 * children of the page, which deletes them, so no pointers are kept.
 */
#include "ui/setup/AboutTab.h"

#include <QLabel>

#include "app/Version.h"
#include "ui/setup/SetupPictures.h"
#include "ui/setup/Twips.h"

namespace fendrel {

namespace {

// A picture box that takes the size of its picture.
QLabel* PictureBox(QWidget* parent, const char* name, const QPixmap& picture) {
  auto* box = new QLabel(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setPixmap(picture);
  return box;
}

}  // namespace

AboutTab::AboutTab(QWidget* tab_control) : TabPage(tab_control) {
  const QPixmap banner = AboutBanner();
  QLabel* picture2 = PictureBox(this, "Picture2", banner);
  // Only the corner of the twips rectangle is used, hence its zero size; the extent comes from the
  // pixmap.
  Place(picture2, QRect(TwipsRect(105, 630, 0, 0).topLeft(), banner.size()));

  auto* label1 = new QLabel(QStringLiteral("presents:"), this);
  label1->setObjectName(QStringLiteral("Label1"));
  label1->setFont(DesignedFont(QStringLiteral("Arial"), 9.75, true));
  Place(label1, TwipsRect(525, 1155, 960, 225));

  const QPixmap logo = AboutLogo();
  QLabel* picture1 = PictureBox(this, "Picture1", logo);
  Place(picture1, QRect(TwipsRect(105, 1470, 0, 0).topLeft(), logo.size()));

  auto* label4 = new QLabel(this);
  label4->setObjectName(QStringLiteral("Label4"));
  label4->setText(
      QStringLiteral("Fendrel version %1\nWeb search launcher").arg(QString::fromLatin1(kVersion)));
  label4->setWordWrap(true);
  label4->setAlignment(Qt::AlignCenter);
  label4->setFont(DesignFont(8.25, true));
  // Without this the label would not paint its own background, and the black set in the palette
  // below would not show.
  label4->setAutoFillBackground(true);
  QPalette palette = label4->palette();
  palette.setColor(QPalette::Window, Qt::black);
  palette.setColor(QPalette::WindowText, QColor(255, 255, 0));
  label4->setPalette(palette);
  Place(label4, TwipsRect(1890, 1470, 2955, 645));
}

}  // namespace fendrel
