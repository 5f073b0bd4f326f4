#pragma once

#include "app/ProgramRecord.h"
#include "app/Settings.h"
#include "tests/support/ScriptedPrompt.h"
#include "TestFiles.h"

namespace fendrel::test {

// One run of the program's settings: load from a folder, save back into it.
struct ProgramRun {
  explicit ProgramRun(const testing::TempFolder& dir) { record.ProgramDir = dir.path(); }
  void Load() { LoadSettings(record); }
  SaveOutcome Save(WindowEdgesTwips edges = {3000, 1500}) {
    RecordSetupControls setup(record);
    return SaveSettings(record, setup, edges, prompt);
  }
  ProgramRecord record;
  testing::ScriptedPrompt prompt;
};

}  // namespace fendrel::test
