#pragma once

#include "ui/setup/TabPage.h"

namespace fendrel {

// The "About" tab: banner, logo and the program's version line.
class AboutTab : public TabPage {
  Q_OBJECT
 public:
  explicit AboutTab(QWidget* tab_control);
};

}  // namespace fendrel
