#include "ui/common/PictureFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include "platform/FileSystem.h"
#include "store/LogoPath.h"

namespace fendrel {
namespace {

QImage ReadImage(const QByteArray& bytes, const char* format) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  reader.setAutoDetectImageFormat(format == nullptr);
  return reader.read();
}

}  // namespace

// The file is read by the system's own calls: a path that names nothing
// readable leaves the picture as it is without a word from the toolkit, and
// the path's bytes are used as they are, whatever their encoding.
QPixmap LoadPictureFile(const std::string& logo_path) {
  const platform::ReadResult file = platform::ReadWholeFile(PictureFilePath(logo_path));
  if (file.status != platform::ReadResult::Status::Ok || file.bytes.empty()) return QPixmap();
  const QByteArray bytes =
      QByteArray::fromRawData(file.bytes.data(), static_cast<qsizetype>(file.bytes.size()));
  // Logos are bitmaps: reading them as such spares loading every image
  // plug-in at start-up. Any other picture is still recognised.
  QImage image = ReadImage(bytes, "bmp");
  if (image.isNull()) image = ReadImage(bytes, nullptr);
  return QPixmap::fromImage(image);
}

}  // namespace fendrel
