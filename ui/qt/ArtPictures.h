#pragma once

#include <QPixmap>

#include "ui/controls/Layout.h"

namespace fendrel::qt {

// The picture drawn for a control at design time, in `ratio` screen pixels
// for each designed one; null for Art::None. Drawn now: the windows take
// ArtPicture (StoredArt.h), some of whose pictures were drawn while building.
QPixmap DrawnArtPicture(ui::Art art, qreal ratio = 1);

}  // namespace fendrel::qt
