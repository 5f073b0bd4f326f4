/*
 * Serves pictures from pixel arrays compiled into the program where one is stored, and draws them
 * at run time otherwise.
 */
#include "ui/qt/StoredArt.h"

#include <QImage>

#include "ui/qt/ArtPictures.h"
#include "ui/qt/ButtonArt.h"

namespace fendrel::qt {

namespace {

QPixmap FromStored(const StoredImage& stored) {
  if (stored.pixels == nullptr) return QPixmap();
  // The image only wraps the stored array, with rows of width * 4 bytes (64 for 16 pixels).
  const QImage image(reinterpret_cast<const uchar*>(stored.pixels), stored.width, stored.height,
                     stored.width * 4, QImage::Format_ARGB32_Premultiplied);
  return QPixmap::fromImage(image);
}

}  // namespace

QPixmap ArtPicture(ui::Art art, qreal ratio) {
  if (ratio == 1) {
    if (QPixmap stored = FromStored(StoredArt(art)); !stored.isNull()) return stored;
  }
  return DrawnArtPicture(art, ratio);
}

QIcon ProgramIcon() {
  // Built on the first call, which must come after the application object exists, as pixmaps need
  // it.
  static const QIcon icon = [] {
    QIcon built;
    for (int size : kAppIconSizes) {
      QPixmap picture = FromStored(StoredIcon(size));
      built.addPixmap(picture.isNull() ? AppIconPicture(size) : picture);
    }
    return built;
  }();
  return icon;
}

}  // namespace fendrel::qt
