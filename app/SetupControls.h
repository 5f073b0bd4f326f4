#pragma once

#include <string>

namespace fendrel {

struct ProgramRecord;

// The two saved values that live in the setup window's controls: the
// "Always on top" box and the text of the start-up box. The windows answer
// from the setup window; saving reads them only through this.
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

}  // namespace fendrel
