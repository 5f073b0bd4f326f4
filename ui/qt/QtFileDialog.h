#pragma once

#include <QString>

#include "ui/common/FileDialog.h"

namespace fendrel::qt {

// The open-file dialog of the toolkit itself.
class QtFileDialog : public FileDialog {
 public:
  void ShowOpen() override;
};

// "*.bmp" stays a pattern; "Bitmaps|*.bmp|All|*.*" becomes "Bitmaps (*.bmp);;All (*.*)".
QString NameFilters(const std::string& filter);

}  // namespace fendrel::qt
