#pragma once

namespace fendrel::platform {

// With FENDREL_TRACE=1 in the environment, each step of the start is written
// to the standard error as one line: milliseconds since the process began (as
// the system recorded its creation), milliseconds since the step before, and
// the step's name. Without it a step costs one test of a flag.
void TraceStep(const char* step);

// Milliseconds since the system created this process.
double MillisecondsSinceProcessStart();

}  // namespace fendrel::platform
