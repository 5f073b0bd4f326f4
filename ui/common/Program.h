#pragma once

namespace fendrel {

namespace ui {
class Toolkit;
}

// The program over a toolkit: the record, the platform's services, the
// browser bridge and the three windows; returns when the main window has
// ended the program.
int RunProgram(ui::Toolkit& toolkit);

}  // namespace fendrel
