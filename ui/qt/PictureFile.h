#pragma once

#include <QPixmap>
#include <string>

namespace fendrel {

// Loads a logo path as the catalogue holds it; null when it is no picture.
QPixmap LoadPictureFile(const std::string& logo_path);

}  // namespace fendrel
