#pragma once

#include <string>

namespace fendrel {

// The open-file dialog, driven by fields as the logo picker needs it. When the
// user cancels, FileName stays as it was set.
class FileDialog {
 public:
  virtual ~FileDialog() = default;

  std::string InitialDir;
  std::string Filter;  // e.g. "*.bmp"
  // The value the system's open dialog takes for hiding its read-only box.
  static constexpr int kNoReadOnlyBox = 4;

  int Flags = 0;  // 0 or kNoReadOnlyBox
  std::string DialogTitle;
  std::string FileName;

  virtual void ShowOpen() = 0;
};

}  // namespace fendrel
