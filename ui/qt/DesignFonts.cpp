#include "ui/common/DesignFonts.h"

#include <QStringList>

namespace fendrel {

namespace {

const QString& MetricTwin() {
  static const QString twin = QStringLiteral("Liberation Sans");
  return twin;
}

}  // namespace

void MapDesignFonts() {
  QFont::insertSubstitution(QStringLiteral("Arial"), MetricTwin());
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), MetricTwin());
}

QFont DesignedFont(const QString& family, qreal points, bool bold) {
  QFont font;
  font.setFamilies({MetricTwin(), family});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace fendrel
