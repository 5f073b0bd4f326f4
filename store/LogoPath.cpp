#include "store/LogoPath.h"

#include <algorithm>
#include <string_view>

namespace fendrel {
namespace {

constexpr std::string_view kLogoFolder = "\\logo";

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

std::string ExpandLogoPath(const std::string& program_dir, const std::string& stored) {
  if (stored.compare(0, kLogoFolder.size(), kLogoFolder) == 0) return program_dir + stored;
  return stored;
}

// The inverse of the expansion: the program's folder is left out again, so
// the file holds neither its name nor its place. The picker's separators
// become backslashes, as the file writes them.
std::string StoredLogoPath(const std::string& program_dir, const std::string& held) {
  if (program_dir.empty() || held.compare(0, program_dir.size(), program_dir) != 0) return held;
  std::string rest = held.substr(program_dir.size());
  if (rest.empty() || !IsSeparator(rest.front())) return held;
  std::replace(rest.begin(), rest.end(), '/', '\\');
  if (rest.compare(0, kLogoFolder.size(), kLogoFolder) != 0) return held;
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
