#pragma once

#include <memory>
#include <string>

namespace fendrel::platform {

// An automation object driven by member name.
class AutomationObject {
 public:
  virtual ~AutomationObject() = default;
  virtual bool SetProperty(const std::string& name, bool value, std::string& reason) = 0;
  virtual bool CallMethod(const std::string& name, const std::string& argument,
                          std::string& reason) = 0;
};

class AutomationFactory {
 public:
  virtual ~AutomationFactory() = default;
  // Whether Navigate hands its address to a program as a command-line
  // argument, where the program may read it as an option.
  virtual bool NavigateUsesCommandLine() const { return false; }
  // nullptr with a reason when the object cannot be created.
  virtual std::unique_ptr<AutomationObject> Create(const std::string& prog_id,
                                                   std::string& reason) = 0;
};

}  // namespace fendrel::platform
