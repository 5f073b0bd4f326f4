#pragma once

#include <string>

#include "app/SetupControls.h"
#include "store/ProfileStore.h"

namespace fendrel {

struct ProgramRecord;
class UserPrompt;

struct WindowEdgesTwips {
  long left = 0;
  long top = 0;
};

// Reads the whole settings file of record.ProgramDir into the record.
void LoadSettings(ProgramRecord& record);

// Writes the whole record and replaces the file once. On failure the old file
// is untouched, and ProfileStore::Save() may be tried again where the outcome
// says that a retry can help.
SaveOutcome SaveSettings(ProgramRecord& record, SetupControls& setup, WindowEdgesTwips edges,
                         UserPrompt& prompt);

}  // namespace fendrel
