#pragma once

namespace fendrel {

// The program on Qt: checks for a display, then runs the windows until the
// main window ends the program.
int RunFendrel(int argc, char** argv);

}  // namespace fendrel
