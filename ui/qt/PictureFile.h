#pragma once

#include <QPixmap>
#include <string>

namespace fendrel::qt {

// Loads a picture file; null when the file is missing, unreadable or holds
// no picture.
QPixmap LoadPictureFile(const std::string& path);

}  // namespace fendrel::qt
