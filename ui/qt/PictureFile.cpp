#include "ui/qt/PictureFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include "platform/FileSystem.h"

namespace fendrel::qt {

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
// readable gives no picture without a word from the toolkit, and the path's
// bytes are used as they are, whatever their encoding.
QPixmap LoadPictureFile(const std::string& path) {
  const platform::ReadResult file = platform::ReadWholeFile(path);
  if (file.status != platform::ReadResult::Status::Ok || file.bytes.empty()) return QPixmap();
  const QByteArray bytes =
      QByteArray::fromRawData(file.bytes.data(), static_cast<qsizetype>(file.bytes.size()));
  // Logos are bitmaps: reading them as such spares loading every image
  // plug-in at start-up. Any other picture is still recognised.
  QImage image = ReadImage(bytes, "bmp");
  if (image.isNull()) image = ReadImage(bytes, nullptr);
  return QPixmap::fromImage(image);
}

}  // namespace fendrel::qt
