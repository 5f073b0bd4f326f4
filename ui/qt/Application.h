#pragma once

namespace fendrel {

// Builds the services, the record and the windows, and runs the program.
int RunFendrel(int argc, char** argv);

}  // namespace fendrel
