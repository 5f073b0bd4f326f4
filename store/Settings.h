#pragma once

#include <string>

#include "store/ProfileStore.h"

namespace fendrel {

struct ProgramRecord;
class UserPrompt;

// The two saved values that live in the setup window's controls: the
// "Always on top" box and the text of the start-up box.
class SetupControls {
 public:
  virtual ~SetupControls() = default;
  virtual int OntopState() = 0;  // 0 or 1
  virtual std::string StartupText() = 0;
};

// Stand-in for a run that never needs the setup window: both values go back
// as they were read.
class RecordSetupControls : public SetupControls {
 public:
  explicit RecordSetupControls(const ProgramRecord& record) : record_(record) {}
  int OntopState() override;
  std::string StartupText() override;

 private:
  const ProgramRecord& record_;
};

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
