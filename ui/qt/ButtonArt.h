#pragma once

#include <QIcon>
#include <QPixmap>

namespace fendrel::qt {

// The main window's pictures, drawn rather than loaded so the program needs
// no image files of its own.
QPixmap QuitPicture();      // an open door with an arrow leaving it
QPixmap SetupPicture();     // a gear wheel
QPixmap SearchPicture();    // a magnifying glass
QPixmap AdvancedPicture();  // a magnifying glass over a list of options
QIcon AppIcon();            // a magnifying glass over a globe

}  // namespace fendrel::qt
