#pragma once

#include <memory>
#include <string>

#include "platform/Automation.h"
#include "store/EngineCatalogue.h"
#include "store/ProfileStore.h"
#include "store/SearchHistory.h"

namespace fendrel {

// Enabled states of the setup window's browser options, as browser detection
// leaves them; the setup window shows them whenever it is created.
struct BrowserOptionStates {
  bool Option1Enabled = true;  // Internet Explorer
  bool Option2Enabled = true;  // Netscape Navigator
  bool Option3Enabled = true;  // the default browser
};

// BrowserChoice for the program the system opens web addresses with.
inline constexpr const char* kDefaultBrowserChoice = "DEFAULT";

// Which editor result the setup window awaits; the values are the record's
// numbers.
enum class EditorMode { None = 0, Edit = 1, Add = 2 };

// Whether the category handler skips the next selection in the category list,
// the one the main window's activation makes itself; the values are the
// record's numbers. Unset only before the first activation.
enum class CategoryClickGuard { Unset = 0, SkipNext = 1, Off = 2 };

// All state shared by the windows, handed to whoever needs it.
struct ProgramRecord {
  std::string ProgramDir;  // the executable's folder, no trailing separator
  ProfileStore Profile;

  int HelpBarsOn = 1;
  int AlwaysOnTop = 0;
  std::string BrowserChoice;  // "IE", "NN" or "DEFAULT"
  long WindowLeft = 0;        // twips
  long WindowTop = 0;

  EngineCatalogue Catalogue;
  SearchHistory History;

  std::string NavigatorPath;
  std::string ExplorerPath;
  std::string ExplorerDir;
  std::string DefaultBrowserCommand;  // what the system opens http addresses with; empty: none
  BrowserOptionStates BrowserOptions;

  std::string PendingAddress;
  int ActionEngine = 0;
  std::unique_ptr<platform::AutomationObject> ExplorerObject;

  fendrel::EditorMode EditorMode = fendrel::EditorMode::None;
  fendrel::CategoryClickGuard CategoryClickGuard = fendrel::CategoryClickGuard::Unset;
};

}  // namespace fendrel
