#pragma once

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

}  // namespace fendrel::qt
