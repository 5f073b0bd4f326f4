#pragma once

#include <string>

#include "ui/common/FileDialog.h"

namespace fendrel::ui::win32 {

// The system's open-file dialog, driven by the fields.
class Win32FileDialog : public FileDialog {
 public:
  void ShowOpen() override;
};

// "*.bmp" or "Bitmaps|*.bmp|All files|*.*" as the dialog takes its filter:
// description and pattern pairs, each ended by a null character.
std::wstring FilterPairs(const std::string& filter);

}  // namespace fendrel::ui::win32
