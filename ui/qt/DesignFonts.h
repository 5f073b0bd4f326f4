#pragma once

#include <QFont>
#include <QString>

namespace fendrel::qt {

// The windows were laid out for Arial and MS Sans Serif. Both stand for
// Liberation Sans, which has Arial's metrics, so texts fit where the layout
// puts them; message boxes and dialogs speak in the windows' own font.
// Called once, after the application object exists.
void UseDesignFonts();

// A font of the design: Liberation Sans named first, so the toolkit finds it
// at once instead of searching the system for the designed family, which
// comes second for a system that has it and not Liberation Sans. Zero
// points keep the default size.
QFont DesignedFont(const QString& family, qreal points, bool bold = false);

}  // namespace fendrel::qt
