#pragma once

#include <QPixmap>

namespace fendrel::qt {

// The setup window's pictures, drawn rather than shipped, in `ratio` screen
// pixels for each designed one.
QPixmap DrumPicture(bool glowing, qreal ratio = 1);  // 32 x 32: the clear-history drum
QPixmap AboutBanner(qreal ratio = 1);                // 105 x 32
QPixmap AboutLogo(qreal ratio = 1);                  // 105 x 100

}  // namespace fendrel::qt
