/*
 * Paints three small pictures with QPainter: a barrel with a radiation sign, a name banner, and a
 * globe under a magnifying glass. Each function gets a canvas for its ratio and draws on it in
 * designed pixels, so the coordinates stay the same at any ratio. Shapes are laid from back to
 * front, and changing the order of the steps changes what covers what.
 */
#include "ui/qt/SetupPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "ui/qt/ButtonArt.h"
#include "ui/qt/DesignFonts.h"

namespace fendrel::qt {

namespace {

// The three blades of a radiation sign around (cx, cy).
void DrawTrefoil(QPainter& p, QPointF centre, double radius) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 20, 20));
  const QRectF outer(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
  const double inner = radius * 0.32;
  const QRectF hub(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner);
  // Each blade spans 60 degrees, starting at 60, 180 and 300, which leaves gaps of the same width
  // between them.
  for (int blade = 0; blade < 3; ++blade) {
    QPainterPath path;
    const double start = 60.0 + blade * 120.0;
    path.arcMoveTo(outer, start);
    path.arcTo(outer, start, 60.0);
    // The inner arc runs backwards, from the blade's end angle to its start, so the outline goes
    // round a ring sector without crossing itself.
    path.arcTo(hub, start + 60.0, -60.0);
    path.closeSubpath();
    p.drawPath(path);
  }
  // Smaller than the blades' inner radius of 0.32, so a ring stays open around the dot: at radius
  // 5.5 the dot reaches 1.1 and the blades begin at 1.76.
  const double dot = radius * 0.2;
  p.drawEllipse(centre, dot, dot);
}

}  // namespace

QPixmap DrumPicture(bool glowing, qreal ratio) {
  QPixmap pixmap = Canvas(32, 32, ratio);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);

  const QRectF body(6, 7, 20, 21);
  // Painted before the barrel, which hides the part of the glow behind it. The last colour stop
  // has zero alpha, so the glow fades out instead of ending at an edge.
  if (glowing) {
    QRadialGradient glow(QPointF(16, 8), 15);
    glow.setColorAt(0.0, QColor(255, 200, 40, 230));
    glow.setColorAt(0.45, QColor(255, 130, 0, 160));
    glow.setColorAt(1.0, QColor(255, 90, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(16, 8), 16, 8.5);
  }

  // Barrel: shaded body, two hoops, an elliptic lid.
  QLinearGradient shade(body.left(), 0, body.right(), 0);
  shade.setColorAt(0.0, QColor(120, 120, 40));
  shade.setColorAt(0.35, QColor(235, 215, 70));
  shade.setColorAt(1.0, QColor(110, 95, 20));
  p.setPen(QPen(QColor(60, 50, 10), 1));
  p.setBrush(shade);
  QPainterPath barrel;
  barrel.moveTo(body.left(), 8);
  barrel.lineTo(body.left(), 27);
  // This box is centred on y 27, where the left side ends; the half turn from 180 degrees passes
  // through the bottom at y 30 and meets the right side at the same height.
  barrel.arcTo(QRectF(body.left(), 24, body.width(), 6), 180, 180);
  barrel.lineTo(body.right(), 8);
  barrel.closeSubpath();
  p.drawPath(barrel);
  p.setPen(QPen(QColor(80, 70, 15), 1));
  // drawArc counts in sixteenths of a degree, unlike arcTo above. Only the lower half of each
  // ellipse is drawn, the front of the hoop.
  p.drawArc(QRectF(body.left(), 12, body.width(), 5), 180 * 16, 180 * 16);
  p.drawArc(QRectF(body.left(), 20, body.width(), 5), 180 * 16, 180 * 16);

  p.setPen(QPen(glowing ? QColor(255, 120, 0) : QColor(70, 60, 15), glowing ? 1.6 : 1.0));
  p.setBrush(QColor(200, 180, 60));
  // Centred on y 8, the barrel's top edge, and drawn after it to cover that straight line.
  p.drawEllipse(QRectF(body.left(), 5, body.width(), 6));

  DrawTrefoil(p, QPointF(16, 19.5), 5.5);
  return pixmap;
}

QPixmap AboutBanner(qreal ratio) {
  QPixmap pixmap = Canvas(105, 32, ratio);
  const QRect area(0, 0, 105, 32);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  QLinearGradient sky(0, 0, 0, 32);
  sky.setColorAt(0.0, QColor(0, 40, 110));
  sky.setColorAt(1.0, QColor(0, 10, 40));
  p.fillRect(area, sky);
  p.setPen(QColor(0, 255, 255, 90));
  // Starts 32 to the left of the picture because each line moves 32 to the right as it rises;
  // starting at 0 would leave the upper left corner without stripes.
  for (int x = -32; x < 105; x += 9) p.drawLine(x, 32, x + 32, 0);

  QFont font = DesignedFont(QStringLiteral("Arial"), 9);
  font.setPixelSize(15);
  font.setBold(true);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
  p.setFont(font);
  p.setPen(QColor(0, 0, 0, 160));
  // The dark copy, one pixel down and right, must come before the yellow one to look like its
  // shadow.
  p.drawText(area.translated(1, 1), Qt::AlignCenter, QStringLiteral("FENDREL"));
  p.setPen(QColor(255, 255, 0));
  p.drawText(area, Qt::AlignCenter, QStringLiteral("FENDREL"));
  p.setPen(QColor(0, 255, 255));
  // Half-pixel coordinates centre the one-pixel pen on the outermost pixels, so the border is
  // sharp and not cut off.
  p.drawRect(QRectF(0.5, 0.5, 104, 31));
  return pixmap;
}

QPixmap AboutLogo(qreal ratio) {
  QPixmap pixmap = Canvas(105, 100, ratio);
  pixmap.fill(QColor(192, 192, 192));
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);

  // A globe with a magnifying glass over it.
  const QPointF centre(46, 44);
  const double r = 34;
  QRadialGradient sea(centre - QPointF(10, 12), r * 1.4);
  sea.setColorAt(0.0, QColor(120, 200, 255));
  sea.setColorAt(1.0, QColor(0, 60, 150));
  p.setPen(QPen(QColor(0, 30, 80), 1.5));
  p.setBrush(sea);
  p.drawEllipse(centre, r, r);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(200, 240, 255, 150), 1));
  // For each k, one ellipse of half-width r * k gives two meridians, and two level lines lie r * k
  // above and below the centre. Their half-length r * sqrt(1 - k * k) ends them on the circle: k =
  // 0.7 gives 23.8 up and about 24.3 to each side.
  for (double k : {0.35, 0.7}) {
    p.drawEllipse(centre, r * k, r);
    p.drawLine(QPointF(centre.x() - r * std::sqrt(1 - k * k), centre.y() - r * k),
               QPointF(centre.x() + r * std::sqrt(1 - k * k), centre.y() - r * k));
    p.drawLine(QPointF(centre.x() - r * std::sqrt(1 - k * k), centre.y() + r * k),
               QPointF(centre.x() + r * std::sqrt(1 - k * k), centre.y() + r * k));
  }
  p.drawLine(QPointF(centre.x(), centre.y() - r), QPointF(centre.x(), centre.y() + r));
  p.drawLine(QPointF(centre.x() - r, centre.y()), QPointF(centre.x() + r, centre.y()));

  const QPointF lens(66, 60);
  p.setPen(QPen(QColor(60, 35, 10), 7, Qt::SolidLine, Qt::RoundCap));
  // The handle begins about 18.4 from the lens's centre, at its rim of radius 18, and goes first
  // so that the rim is painted over the joint.
  p.drawLine(lens + QPointF(13, 13), QPointF(98, 93));
  p.setPen(QPen(QColor(40, 40, 40), 4));
  p.setBrush(QColor(255, 255, 210, 110));
  p.drawEllipse(lens, 18, 18);
  p.setPen(QPen(QColor(255, 255, 255, 200), 2));
  p.drawArc(QRectF(lens.x() - 12, lens.y() - 12, 24, 24), 100 * 16, 70 * 16);
  return pixmap;
}

}  // namespace fendrel::qt
