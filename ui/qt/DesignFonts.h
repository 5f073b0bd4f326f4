#pragma once

#include <QFont>
#include <QString>

namespace fendrel {

// The windows were laid out for Arial and MS Sans Serif. Both stand for
// Liberation Sans, which has Arial's metrics, so texts fit where the layout
// puts them. Called once, after the application object exists.
void MapDesignFonts();

// A font of the design: Liberation Sans named first, so the toolkit finds it
// at once instead of searching the system for the designed family, which
// comes second for a system that has it and not Liberation Sans.
QFont DesignedFont(const QString& family, qreal points, bool bold = false);

}  // namespace fendrel
