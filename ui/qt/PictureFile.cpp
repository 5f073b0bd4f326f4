#include "ui/common/PictureFile.h"

#include <QImageReader>

#include "store/LogoPath.h"

namespace fendrel {

QPixmap LoadPictureFile(const std::string& logo_path) {
  const QString path = QString::fromStdString(PictureFilePath(logo_path));
  // Logos are bitmaps: reading them as such spares loading every image
  // plug-in at start-up. Any other picture is still recognised.
  QImageReader bitmap(path, "bmp");
  bitmap.setAutoDetectImageFormat(false);
  QImage image = bitmap.read();
  if (image.isNull()) image = QImageReader(path).read();
  return QPixmap::fromImage(image);
}

}  // namespace fendrel
