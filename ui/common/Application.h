#pragma once

namespace fendrel {

// The program on this platform's toolkit: runs the windows until the main
// window ends the program. Each toolkit gives its own.
int RunFendrel(int argc, char** argv);

}  // namespace fendrel
