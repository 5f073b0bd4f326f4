/*
 * Registers Qt font substitutions, so text asking for either design font can fall back to one
 * family.
 */
#include "ui/common/DesignFonts.h"

#include <QFont>
#include <QString>

namespace fendrel {

void MapDesignFonts() {
  const QString metric_twin = QStringLiteral("Liberation Sans");
  QFont::insertSubstitution(QStringLiteral("Arial"), metric_twin);
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), metric_twin);
}

}  // namespace fendrel
