#include "store/LogoPath.h"

#include <algorithm>

namespace fendrel {

std::string ExpandLogoPath(const std::string& program_dir, const std::string& stored) {
  if (stored.compare(0, 5, "\\logo") == 0) return program_dir + stored;
  return stored;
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
