/*
 * Ends the program for BuiltWindow::Get() when a name finds no control, or one of another
 * interface.
 */
#include "ui/controls/Toolkit.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fendrel::ui {

void BuiltWindow::MissingControl(std::string_view name) {
  std::fprintf(stderr, "fendrel: the window has no control named %s of that kind\n",
               std::string(name).c_str());
  std::abort();
}

}  // namespace fendrel::ui
