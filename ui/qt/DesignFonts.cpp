/*
 * Sets the program's fonts so that a metric twin stands in for the designed families.
 */
#include "ui/qt/DesignFonts.h"

#include <QApplication>
#include <QStringList>

namespace fendrel::qt {

namespace {

const QString& MetricTwin() {
  static const QString twin = QStringLiteral("Liberation Sans");
  return twin;
}

}  // namespace

void UseDesignFonts() {
  QFont::insertSubstitution(QStringLiteral("Arial"), MetricTwin());
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), MetricTwin());
  // Naming the font also spares start-up the search for the desktop's family.
  QApplication::setFont(DesignedFont(QStringLiteral("MS Sans Serif"), 8.25));
}

QFont DesignedFont(const QString& family, qreal points, bool bold) {
  QFont font;
  // Qt tries the families in order, so the twin wins wherever it is installed.
  font.setFamilies({MetricTwin(), family});
  font.setStyleHint(QFont::SansSerif);
  // A size of zero or less keeps the default; Qt rejects such sizes.
  if (points > 0) font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace fendrel::qt
