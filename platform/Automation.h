#pragma once

#include <memory>
#include <string>

namespace fendrel::platform {

// An automation object driven by member name: how the program drives
// Explorer ("InternetExplorer.Application").
class AutomationObject {
 public:
  virtual ~AutomationObject() = default;

  // Sets a true-or-false property. False with a reason when the object has
  // no such property or refuses the value.
  // Windows: through IDispatch, member names looked up without regard to
  // letter case. Linux: "Visible" is taken and does nothing (the browser
  // shows the page itself); any other name is refused.
  virtual bool SetProperty(const std::string& name, bool value, std::string& reason) = 0;

  // Calls a method with one text argument. False with a reason when the
  // object has no such method or the call fails; an object whose program
  // has gone fails here, and the caller creates a new one.
  // Linux: "Navigate" starts xdg-open with the address as its one argument;
  // false with a reason when it cannot be started. Any other name is refused.
  virtual bool CallMethod(const std::string& name, const std::string& argument,
                          std::string& reason) = 0;
};

// Creates automation objects by programmatic identifier.
//
// Linux has no automation objects. Its backend has the one the program asks
// for, "InternetExplorer.Application", standing for the desktop's URL
// opener, xdg-open: the Explorer choice then opens an address in the user's
// default browser, through the same bridge code as on Windows.
class AutomationFactory {
 public:
  virtual ~AutomationFactory() = default;

  // Whether Navigate hands its address to a program as a command-line
  // argument, where the program may read it as an option; the caller then
  // refuses an address that looks like one. Windows: false. Linux: true.
  virtual bool NavigateUsesCommandLine() const { return false; }

  // Creates the object; nullptr with a reason when the identifier is unknown
  // or the object cannot be created.
  // Windows: COM, set up once for the process; a server still closing from
  // the last object is waited for and asked again a few times.
  // Linux: only "InternetExplorer.Application" (letter case ignored), and
  // only while xdg-open is installed.
  virtual std::unique_ptr<AutomationObject> Create(const std::string& prog_id,
                                                   std::string& reason) = 0;
};

}  // namespace fendrel::platform
