/*
 * Declares a factory and the object it makes, which together replace a browser's automation by a
 * started process. The factory keeps the environment lookup for finding the opener; the object
 * gets the path already found and a share in the process starter, so it needs nothing from the
 * factory later.
 */
#pragma once

#include <memory>

#include "platform/Automation.h"
#include "platform/ProcessStarter.h"
#include "platform/posix/ExecutableSearch.h"

namespace fendrel::platform::posix {

// "InternetExplorer.Application" on this desktop: Navigate hands the address
// to the URL opener (xdg-open), which passes it to the user's chosen browser.
class UrlOpenerAutomation : public AutomationFactory {
 public:
  static constexpr const char* kProgId = "InternetExplorer.Application";

  UrlOpenerAutomation(std::shared_ptr<ProcessStarter> starter,
                      EnvironmentLookup environment = ProcessEnvironment());
  std::unique_ptr<AutomationObject> Create(const std::string& prog_id,
                                           std::string& reason) override;
  // True because the address given to Navigate travels as an argument of a new process.
  bool NavigateUsesCommandLine() const override { return true; }

 private:
  std::shared_ptr<ProcessStarter> starter_;
  EnvironmentLookup environment_;
};

class UrlOpenerObject : public AutomationObject {
 public:
  UrlOpenerObject(std::string opener, std::shared_ptr<ProcessStarter> starter);
  bool SetProperty(const std::string& name, bool value, std::string& reason) override;
  bool CallMethod(const std::string& name, const std::string& argument,
                  std::string& reason) override;

 private:
  std::string opener_;
  std::shared_ptr<ProcessStarter> starter_;
};

}  // namespace fendrel::platform::posix
