// Renders the windows' designed pictures for the Windows build: 32-bit
// bitmaps with an alpha channel and the program's icon.
//
//   fendrel_art <folder>           writes the files into <folder>
//   fendrel_art --check <folder>   exits 1 when a file there differs (a channel
//                                  one step off counts as the same)

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/qt/ButtonArt.h"
#include "ui/qt/SetupPictures.h"

namespace {

void Put16(QByteArray& bytes, quint16 value) {
  bytes.append(static_cast<char>(value & 0xFF));
  bytes.append(static_cast<char>(value >> 8));
}

void Put32(QByteArray& bytes, quint32 value) {
  for (int shift = 0; shift < 32; shift += 8)
    bytes.append(static_cast<char>((value >> shift) & 0xFF));
}

// BITMAPINFOHEADER, 32 bits, no compression; `height_field` is the height the
// header states (icons state twice theirs).
void PutInfoHeader(QByteArray& bytes, const QImage& image, int height_field) {
  Put32(bytes, 40);
  Put32(bytes, static_cast<quint32>(image.width()));
  Put32(bytes, static_cast<quint32>(height_field));
  Put16(bytes, 1);
  Put16(bytes, 32);
  Put32(bytes, 0);
  Put32(bytes, static_cast<quint32>(image.width() * image.height() * 4));
  Put32(bytes, 2835);
  Put32(bytes, 2835);
  Put32(bytes, 0);
  Put32(bytes, 0);
}

// Rows from the bottom up, each pixel blue, green, red, alpha (not premultiplied).
void PutPixels(QByteArray& bytes, const QImage& image) {
  for (int y = image.height() - 1; y >= 0; --y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      bytes.append(static_cast<char>(qBlue(row[x])));
      bytes.append(static_cast<char>(qGreen(row[x])));
      bytes.append(static_cast<char>(qRed(row[x])));
      bytes.append(static_cast<char>(qAlpha(row[x])));
    }
  }
}

QImage Straight(const QPixmap& pixmap) {
  return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

QByteArray Bitmap(const QPixmap& pixmap) {
  const QImage image = Straight(pixmap);
  QByteArray info;
  PutInfoHeader(info, image, image.height());
  PutPixels(info, image);
  QByteArray file("BM");
  Put32(file, static_cast<quint32>(14 + info.size()));
  Put32(file, 0);
  Put32(file, 14 + 40);
  file.append(info);
  return file;
}

// Each size as a bitmap with its alpha channel and, for systems that ignore
// alpha, a mask of the transparent pixels.
QByteArray Icon(const QIcon& icon, const std::vector<int>& sizes) {
  std::vector<QByteArray> entries;
  for (int size : sizes) {
    const QImage image = Straight(icon.pixmap(size, size)).scaled(size, size);
    QByteArray entry;
    PutInfoHeader(entry, image, image.height() * 2);
    PutPixels(entry, image);
    const int mask_row = ((size + 31) / 32) * 4;
    for (int y = size - 1; y >= 0; --y) {
      QByteArray row(mask_row, '\0');
      for (int x = 0; x < size; ++x) {
        if (qAlpha(image.pixel(x, y)) < 128)
          row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
      }
      entry.append(row);
    }
    entries.push_back(entry);
  }
  QByteArray file;
  Put16(file, 0);
  Put16(file, 1);
  Put16(file, static_cast<quint16>(entries.size()));
  quint32 offset = 6 + 16 * static_cast<quint32>(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    file.append(static_cast<char>(sizes[i] >= 256 ? 0 : sizes[i]));
    file.append(static_cast<char>(sizes[i] >= 256 ? 0 : sizes[i]));
    file.append('\0');
    file.append('\0');
    Put16(file, 1);
    Put16(file, 32);
    Put32(file, static_cast<quint32>(entries[i].size()));
    Put32(file, offset);
    offset += static_cast<quint32>(entries[i].size());
  }
  for (const QByteArray& entry : entries) file.append(entry);
  return file;
}

std::vector<std::pair<std::string, QByteArray>> Rendered() {
  using fendrel::qt::AboutBanner;
  using fendrel::qt::AboutLogo;
  using fendrel::qt::DrumPicture;
  return {
      {"quit.bmp", Bitmap(fendrel::qt::QuitPicture())},
      {"setup.bmp", Bitmap(fendrel::qt::SetupPicture())},
      {"advanced.bmp", Bitmap(fendrel::qt::AdvancedPicture())},
      {"search.bmp", Bitmap(fendrel::qt::SearchPicture())},
      {"drum-glowing.bmp", Bitmap(DrumPicture(true))},
      {"drum.bmp", Bitmap(DrumPicture(false))},
      {"banner.bmp", Bitmap(AboutBanner())},
      {"about-logo.bmp", Bitmap(AboutLogo())},
      {"fendrel.ico", Icon(fendrel::qt::AppIcon(), {16, 32, 48})},
  };
}

// Blended channels may end one step apart on processors with other vector
// instructions; anything more is a change of the drawing.
bool SameDrawing(const QByteArray& a, const QByteArray& b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    if (std::abs(static_cast<unsigned char>(a[i]) - static_cast<unsigned char>(b[i])) > 1)
      return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = argc == 3 && std::strcmp(argv[1], "--check") == 0;
  if (argc != 2 && !check) {
    std::fprintf(stderr, "usage: fendrel_art [--check] <folder>\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const QString folder = QString::fromLocal8Bit(argv[argc - 1]);
  int differing = 0;
  for (const auto& [name, bytes] : Rendered()) {
    QFile file(folder + "/" + QString::fromStdString(name));
    if (check) {
      if (!file.open(QIODevice::ReadOnly) || !SameDrawing(file.readAll(), bytes)) {
        std::fprintf(stderr, "fendrel_art: %s differs from what the drawing code renders\n",
                     name.c_str());
        ++differing;
      }
      continue;
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
      std::fprintf(stderr, "fendrel_art: cannot write %s\n", name.c_str());
      return 1;
    }
  }
  return differing == 0 ? 0 : 1;
}
