#include "ui/qt/PictureFile.h"

#include <QImageReader>

namespace fendrel::qt {

QPixmap LoadPictureFile(const std::string& path) {
  const QString file = QString::fromStdString(path);
  // Logos are bitmaps: reading them as such spares loading every image
  // plug-in at start-up. Any other picture is still recognised.
  QImageReader bitmap(file, "bmp");
  bitmap.setAutoDetectImageFormat(false);
  QImage image = bitmap.read();
  if (image.isNull()) image = QImageReader(file).read();
  return QPixmap::fromImage(image);
}

}  // namespace fendrel::qt
