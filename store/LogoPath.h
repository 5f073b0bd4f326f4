#pragma once

#include <string>

namespace fendrel {

// A stored logo path beginning with "\logo" lies under the program's directory.
std::string ExpandLogoPath(const std::string& program_dir, const std::string& stored);

// The form a logo path goes back into the file in.
std::string StoredLogoPath(const std::string& program_dir, const std::string& held);

// The path to open a picture with: where the separator is "/", backslashes
// from files of the Windows program are read as separators.
std::string PictureFilePath(const std::string& logo_path);

}  // namespace fendrel
