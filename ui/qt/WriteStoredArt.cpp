// Draws the main window's pictures and the program's icon, one screen pixel
// for each designed one, and writes them as the C++ source of StoredArt() and
// StoredIcon(): the program then starts without drawing them.
//
//   write_stored_art <output.cpp>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <cstdio>
#include <string>
#include <vector>

#include "ui/qt/ArtPictures.h"
#include "ui/qt/ButtonArt.h"

namespace {

struct Entry {
  std::string name;  // of the array
  std::string key;   // what the lookup answers to
  QImage image;
};

QImage Pixels(const QPixmap& pixmap) {
  return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void WriteArray(std::FILE* out, const Entry& entry) {
  std::fprintf(out, "constexpr std::uint32_t %s[] = {", entry.name.c_str());
  for (int y = 0; y < entry.image.height(); ++y) {
    const auto* row = reinterpret_cast<const quint32*>(entry.image.constScanLine(y));
    for (int x = 0; x < entry.image.width(); ++x) {
      std::fprintf(out, "%s0x%08xu,", x % 8 == 0 ? "\n    " : " ", row[x]);
    }
  }
  std::fprintf(out, "\n};\n");
}

void WriteLookup(std::FILE* out, const char* signature, const char* subject,
                 const std::vector<Entry>& entries) {
  std::fprintf(out, "StoredImage %s {\n  switch (%s) {\n", signature, subject);
  for (const Entry& entry : entries) {
    std::fprintf(out, "    case %s:\n      return {%d, %d, %s};\n", entry.key.c_str(),
                 entry.image.width(), entry.image.height(), entry.name.c_str());
  }
  std::fprintf(out, "    default:\n      return {};\n  }\n}\n\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_stored_art <output.cpp>\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);

  // Only pictures without text: text is drawn with the display's font
  // settings, which a build does not know.
  using fendrel::ui::Art;
  const std::vector<Entry> art = {
      {"kQuit", "ui::Art::Quit", Pixels(fendrel::qt::DrawnArtPicture(Art::Quit, 1))},
      {"kSetup", "ui::Art::Setup", Pixels(fendrel::qt::DrawnArtPicture(Art::Setup, 1))},
      {"kAdvanced", "ui::Art::Advanced", Pixels(fendrel::qt::DrawnArtPicture(Art::Advanced, 1))},
      {"kSearch", "ui::Art::Search", Pixels(fendrel::qt::DrawnArtPicture(Art::Search, 1))},
  };
  std::vector<Entry> icons;
  for (int size : fendrel::qt::kAppIconSizes) {
    icons.push_back({"kIcon" + std::to_string(size), std::to_string(size),
                     Pixels(fendrel::qt::AppIconPicture(size))});
  }

  const std::string path = argv[1];
  const std::string partial = path + ".part";
  std::FILE* out = std::fopen(partial.c_str(), "w");
  if (out == nullptr) {
    std::perror(partial.c_str());
    return 1;
  }
  std::fprintf(out,
               "// Generated while building by write_stored_art; do not edit.\n"
               "#include \"ui/qt/StoredArt.h\"\n\n"
               "namespace fendrel::qt {\n\nnamespace {\n\n");
  for (const Entry& entry : art) WriteArray(out, entry);
  for (const Entry& entry : icons) WriteArray(out, entry);
  std::fprintf(out, "\n}  // namespace\n\n");
  WriteLookup(out, "StoredArt(ui::Art art)", "art", art);
  WriteLookup(out, "StoredIcon(int size)", "size", icons);
  std::fprintf(out, "}  // namespace fendrel::qt\n");
  const bool written = std::fclose(out) == 0;
  if (!written || std::rename(partial.c_str(), path.c_str()) != 0) {
    std::perror(path.c_str());
    return 1;
  }
  return 0;
}
