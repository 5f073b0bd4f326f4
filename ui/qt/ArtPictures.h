#pragma once

#include <QIcon>
#include <QPixmap>

#include "ui/controls/Layout.h"

namespace fendrel::qt {

// The picture drawn for a control at design time, in `ratio` screen pixels
// for each designed one; null for Art::None. At one screen pixel for each, the
// main window's pictures come as they were drawn when the program was built.
QPixmap ArtPicture(ui::Art art, qreal ratio = 1);
QPixmap DrawnArtPicture(ui::Art art, qreal ratio = 1);  // drawn now, whatever the ratio

// AppIcon's pictures as they were drawn when the program was built.
QIcon ProgramIcon();

}  // namespace fendrel::qt
