#pragma once

#include <QIcon>
#include <QPixmap>
#include <cstdint>

#include "ui/controls/Layout.h"

namespace fendrel::qt {

// Pictures drawn while the program was built, one screen pixel for each
// designed one, so that a start on such a screen draws none of them: 32-bit
// premultiplied ARGB, row after row. `pixels` is null where none is stored.
struct StoredImage {
  int width = 0;
  int height = 0;
  const std::uint32_t* pixels = nullptr;
};

StoredImage StoredArt(ui::Art art);
StoredImage StoredIcon(int size);  // 16, 32 or 48 pixels square

// The picture of a control as designed, in `ratio` screen pixels for each
// designed one; null for Art::None. At one screen pixel for each, the main
// window's pictures come as they were drawn when the program was built.
QPixmap ArtPicture(ui::Art art, qreal ratio = 1);

// AppIcon's pictures as they were drawn when the program was built.
QIcon ProgramIcon();

}  // namespace fendrel::qt
