#pragma once

#include <QPixmap>
#include <string>

namespace fendrel::qt {

// Loads a picture file; null when the file holds no picture.
QPixmap LoadPictureFile(const std::string& path);

}  // namespace fendrel::qt
