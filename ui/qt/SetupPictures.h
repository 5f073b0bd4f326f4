#pragma once

#include <QPixmap>

namespace fendrel::qt {

// The setup window's pictures, drawn rather than shipped.
QPixmap DrumPicture(bool glowing);  // 32 x 32: the clear-history drum
QPixmap AboutBanner();              // 105 x 32
QPixmap AboutLogo();                // 105 x 100

}  // namespace fendrel::qt
