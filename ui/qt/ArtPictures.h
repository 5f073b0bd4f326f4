#pragma once

#include <QPixmap>

#include "ui/controls/Layout.h"

namespace fendrel::qt {

// The picture drawn for a control at design time; null for Art::None.
QPixmap ArtPicture(ui::Art art);

}  // namespace fendrel::qt
