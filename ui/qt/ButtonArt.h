#pragma once

#include <QIcon>
#include <QPixmap>

namespace fendrel::qt {

// A transparent picture of `width` x `height` designed pixels, drawn in
// `ratio` screen pixels for each of them: sharp at any scale.
QPixmap Canvas(int width, int height, qreal ratio);

// The main window's pictures, drawn rather than loaded so the program needs
// no image files of its own; `ratio` as for Canvas.
QPixmap QuitPicture(qreal ratio = 1);      // an open door with an arrow leaving it
QPixmap SetupPicture(qreal ratio = 1);     // a gear wheel
QPixmap SearchPicture(qreal ratio = 1);    // a magnifying glass
QPixmap AdvancedPicture(qreal ratio = 1);  // a magnifying glass over a list of options
QIcon AppIcon();                           // a magnifying glass over a globe
inline constexpr int kAppIconSizes[] = {16, 32, 48};
QPixmap AppIconPicture(int size);          // the icon's picture of `size` pixels square

}  // namespace fendrel::qt
