/*
 * Paints the button pictures and the program icon as vector drawings on transparent pixmaps.
 * Canvas sets the pixel ratio before a painter is opened, so the button routines write their
 * coordinates in designed pixels whatever the screen's scale. The icon goes another way: its sizes
 * are real pixels, and the painter itself is scaled from a 32-unit design. Both kinds share one
 * magnifier routine, whose parts all follow from its radius.
 */
#include "ui/qt/ButtonArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <cmath>

namespace fendrel::qt {

namespace {

// Side of the button pictures in designed pixels. The coordinates in the routines below are
// written for this square and do not follow a change of it.
constexpr int kPictureSize = 22;

QPixmap Blank(int size) { return Canvas(size, size, 1); }

// A lens at `centre` with its handle towards the lower right.
void DrawMagnifier(QPainter& p, QPointF centre, qreal radius) {
  // The grip starts just outside the rim: 0.72 of the radius on both axes is about 1.02 radii
  // along the diagonal. The handle is drawn before the lens so that the lens covers its rounded
  // inner end.
  const QPointF grip = centre + QPointF(radius * 0.72, radius * 0.72);
  p.setPen(QPen(QColor(90, 50, 20), radius * 0.55, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(grip, grip + QPointF(radius * 0.95, radius * 0.95));

  QRadialGradient glass(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.2);
  glass.setColorAt(0, QColor(235, 250, 255));
  glass.setColorAt(1, QColor(120, 180, 230));
  p.setBrush(glass);
  p.setPen(QPen(QColor(40, 40, 40), radius * 0.28));
  p.drawEllipse(centre, radius, radius);

  p.setPen(QPen(QColor(255, 255, 255, 200), radius * 0.16, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so this
  // highlight runs from 100 to 170 degrees, along the upper left.
  p.drawArc(
      QRectF(centre.x() - radius * 0.6, centre.y() - radius * 0.6, radius * 1.2, radius * 1.2),
      100 * 16, 70 * 16);
}

}  // namespace

// The pixmap holds the rounded real size, so 22 designed pixels at ratio 1.5 become 33. It must be
// filled, because a new pixmap's contents are undefined.
QPixmap Canvas(int width, int height, qreal ratio) {
  QPixmap pixmap(qRound(width * ratio), qRound(height * ratio));
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

QPixmap QuitPicture(qreal ratio) {
  QPixmap pixmap = Canvas(kPictureSize, kPictureSize, ratio);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Door frame and the door swung open towards the viewer.
  p.setPen(QPen(QColor(60, 60, 60), 1.2));
  p.setBrush(QColor(40, 40, 40));
  p.drawRect(QRectF(3.5, 2.5, 9, 17));
  QPolygonF door;
  door << QPointF(3.5, 2.5) << QPointF(9.5, 4.5) << QPointF(9.5, 21) << QPointF(3.5, 19.5);
  QLinearGradient wood(3, 0, 10, 0);
  wood.setColorAt(0, QColor(170, 100, 40));
  wood.setColorAt(1, QColor(120, 65, 25));
  p.setBrush(wood);
  p.drawPolygon(door);
  p.setBrush(QColor(240, 210, 80));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(8, 12), 1, 1);
  // The way out.
  p.setPen(QPen(QColor(200, 20, 20), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(QPointF(12, 11), QPointF(20, 11));
  p.drawLine(QPointF(17, 7.5), QPointF(20.5, 11));
  p.drawLine(QPointF(17, 14.5), QPointF(20.5, 11));
  return pixmap;
}

QPixmap SetupPicture(qreal ratio) {
  QPixmap pixmap = Canvas(kPictureSize, kPictureSize, ratio);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(11, 11);
  QPainterPath gear;
  constexpr int kTeeth = 8;
  for (int i = 0; i < kTeeth * 4; ++i) {
    // Each tooth: rise, top, fall, root.
    const double angle = (i - 0.5) * M_PI / (kTeeth * 2);
    // Four points make a tooth, two at the outer radius and two at the root. Steps are 11.25
    // degrees, and the half-step offset puts points 0 and 1 at -5.625 and 5.625, so the first
    // tooth is centred on the axis.
    const double radius = (i % 4 == 0 || i % 4 == 1) ? 10.0 : 7.2;
    const QPointF point = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    if (i == 0) {
      gear.moveTo(point);
    } else {
      gear.lineTo(point);
    }
  }
  gear.closeSubpath();
  // Under the path's default odd-even fill this inner circle becomes the hole of the wheel.
  gear.addEllipse(centre, 3.2, 3.2);
  QLinearGradient steel(0, 0, kPictureSize, kPictureSize);
  steel.setColorAt(0, QColor(230, 230, 235));
  steel.setColorAt(1, QColor(110, 115, 125));
  p.setPen(QPen(QColor(50, 50, 55), 1));
  p.setBrush(steel);
  p.drawPath(gear);
  return pixmap;
}

QPixmap SearchPicture(qreal ratio) {
  QPixmap pixmap = Canvas(kPictureSize, kPictureSize, ratio);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  DrawMagnifier(p, QPointF(9, 9), 6.3);
  return pixmap;
}

QPixmap AdvancedPicture(qreal ratio) {
  QPixmap pixmap = Canvas(kPictureSize, kPictureSize, ratio);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // A sheet of options behind the glass.
  p.setPen(QPen(QColor(80, 80, 80), 1));
  p.setBrush(QColor(255, 255, 245));
  p.drawRect(QRectF(1.5, 1.5, 13, 16));
  for (int row = 0; row < 4; ++row) {
    const qreal y = 4.5 + row * 3.5;
    p.setPen(Qt::NoPen);
    p.setBrush(row % 2 == 0 ? QColor(30, 120, 30) : QColor(30, 60, 160));
    p.drawRect(QRectF(3.5, y - 1, 2, 2));
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawLine(QPointF(7, y), QPointF(12.5, y));
  }
  DrawMagnifier(p, QPointF(13, 13), 4.6);
  return pixmap;
}

QPixmap AppIconPicture(int size) {
  QPixmap pixmap = Blank(size);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Everything below is in 32nds of the icon's side, pen widths included: at size 16 a 1.4 line
  // comes out 0.7 pixels wide.
  p.scale(size / 32.0, size / 32.0);
  // A globe of meridians and parallels.
  const QPointF globe(13, 13);
  QRadialGradient sea(globe - QPointF(4, 4), 14);
  sea.setColorAt(0, QColor(120, 200, 255));
  sea.setColorAt(1, QColor(20, 80, 170));
  p.setBrush(sea);
  p.setPen(QPen(QColor(10, 40, 100), 1.4));
  p.drawEllipse(globe, 11, 11);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(200, 235, 255), 1));
  p.drawEllipse(globe, 5, 11);
  p.drawLine(QPointF(13, 2), QPointF(13, 24));
  p.drawLine(QPointF(2, 13), QPointF(24, 13));
  p.drawLine(QPointF(4, 7.5), QPointF(22, 7.5));
  p.drawLine(QPointF(4, 18.5), QPointF(22, 18.5));
  DrawMagnifier(p, QPointF(20, 20), 6.5);
  return pixmap;
}

QIcon AppIcon() {
  // Drawn once: every window shows the same icon.
  static const QIcon drawn = [] {
    QIcon icon;
    // With a separate drawing for each size, Qt can pick a close one instead of scaling a single
    // picture.
    for (int size : kAppIconSizes) icon.addPixmap(AppIconPicture(size));
    return icon;
  }();
  return drawn;
}

}  // namespace fendrel::qt
