#include "store/LogoPath.h"

#include <algorithm>
#include <string_view>

namespace fendrel {
namespace {

constexpr std::string_view kLogoFolder = "\\logo";
constexpr std::string_view kPickedFolder = "/logo";

}  // namespace

std::string ExpandLogoPath(const std::string& program_dir, const std::string& stored) {
  if (stored.compare(0, kLogoFolder.size(), kLogoFolder) == 0) return program_dir + stored;
  return stored;
}

// The inverse of the expansion: the program's folder is left out again, so
// the file holds neither its name nor its place. What followed the folder
// when it was expanded comes back exactly; a logo picked from the folder on
// a platform whose separator is "/" is written with backslashes, as the
// file writes them.
std::string StoredLogoPath(const std::string& program_dir, const std::string& held) {
  if (program_dir.empty() || held.compare(0, program_dir.size(), program_dir) != 0) return held;
  std::string rest = held.substr(program_dir.size());
  if (rest.compare(0, kLogoFolder.size(), kLogoFolder) == 0) return rest;
  if (rest.compare(0, kPickedFolder.size(), kPickedFolder) != 0) return held;
  std::replace(rest.begin(), rest.end(), '/', '\\');
  return rest;
}

std::string PictureFilePath(const std::string& logo_path) {
#ifdef _WIN32
  return logo_path;
#else
  std::string path = logo_path;
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
#endif
}

}  // namespace fendrel
