/*
 * Answers a browser's automation calls by starting a program. Create accepts one ProgID, has the
 * URL opener located and wraps its path in a UrlOpenerObject, whose Navigate starts the opener
 * with the address as its only argument. Factory and objects share the process starter, so an
 * object still works after its factory is gone. Failure is a null pointer or false, with a
 * sentence in reason.
 */
#include "platform/posix/UrlOpenerAutomation.h"

#include <strings.h>

#include "platform/posix/BrowserLocator.h"

namespace fendrel::platform::posix {

namespace {
// Member names of automation objects ignore letter case.
bool SameName(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }
}  // namespace

UrlOpenerAutomation::UrlOpenerAutomation(std::shared_ptr<ProcessStarter> starter,
                                         EnvironmentLookup environment)
    : starter_(std::move(starter)), environment_(std::move(environment)) {}

std::unique_ptr<AutomationObject> UrlOpenerAutomation::Create(const std::string& prog_id,
                                                              std::string& reason) {
  if (!SameName(prog_id, kProgId)) {
    reason = "There is no automation object \"" + prog_id + "\" on this system.";
    return nullptr;
  }
  std::optional<std::string> opener = LocateUrlOpener(environment_);
  if (!opener) {
    reason = "xdg-open, which opens web addresses on this desktop, is not installed.";
    return nullptr;
  }
  return std::make_unique<UrlOpenerObject>(*opener, starter_);
}

UrlOpenerObject::UrlOpenerObject(std::string opener, std::shared_ptr<ProcessStarter> starter)
    : opener_(std::move(opener)), starter_(std::move(starter)) {}

// The value has no name because Visible succeeds for true and false alike; any other name fails.
bool UrlOpenerObject::SetProperty(const std::string& name, bool, std::string& reason) {
  // The opener shows the page itself; there is nothing to make visible.
  if (SameName(name, "Visible")) return true;
  reason = "The object has no property \"" + name + "\".";
  return false;
}

bool UrlOpenerObject::CallMethod(const std::string& name, const std::string& argument,
                                 std::string& reason) {
  if (!SameName(name, "Navigate")) {
    reason = "The object has no method \"" + name + "\".";
    return false;
  }
  // The starter's own explanation is collected apart, so that reason can put the opener's path
  // before it.
  std::string why;
  if (starter_->StartProgram(opener_, {argument}, why)) return true;
  reason = opener_ + " could not be started: " + why;
  return false;
}

}  // namespace fendrel::platform::posix
