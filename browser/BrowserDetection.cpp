#include "browser/BrowserDetection.h"

#include "app/ProgramRecord.h"
#include "app/UserPrompt.h"
#include "browser/AppPaths.h"

namespace fendrel {

namespace {
// The twelve characters of "iexplore.exe" and the terminator.
constexpr std::size_t kExplorerFileNameAndTerminator = 13;
}  // namespace

const char* const kNoBrowserMessage =
    "Both Netscape Navigator\r"
    "and Internet Explorer are\r"
    "not found on your computer\r"
    "\r"
    "Fendrel will not function !";

void DetectBrowsers(ProgramRecord& record, platform::Registry& registry) {
  const std::string chosen = record.BrowserChoice;
  std::string navigator = FindNavigator(registry);
  if (!navigator.empty()) navigator.pop_back();  // the terminator
  record.NavigatorPath = navigator;

  // A disabled option is shown unselected; the enabled one is the one
  // BrowserChoice selects.
  if (record.NavigatorPath.empty()) {
    record.BrowserOptions.Option2Enabled = false;
    record.BrowserOptions.Option1Enabled = true;
    record.BrowserChoice = "IE";
  }

  record.ExplorerPath = FindExplorer(registry);
  record.ExplorerDir.clear();
  if (record.ExplorerPath.empty()) {
    record.BrowserOptions.Option1Enabled = false;
    record.BrowserOptions.Option2Enabled = true;
    record.BrowserChoice = "NN";
  } else if (record.ExplorerPath.size() > kExplorerFileNameAndTerminator) {
    record.ExplorerDir =
        record.ExplorerPath.substr(0, record.ExplorerPath.size() - kExplorerFileNameAndTerminator);
  }

  if (record.NavigatorPath.empty() && record.ExplorerDir.empty()) {
    record.BrowserOptions.Option1Enabled = false;
    record.BrowserOptions.Option2Enabled = false;
  }

  record.DefaultBrowserCommand = FindDefaultBrowser(registry);
  BrowserOptionStates& options = record.BrowserOptions;
  options.Option3Enabled = !record.DefaultBrowserCommand.empty();
  if (options.Option3Enabled) {
    // A browser that is missing gives way to the default browser rather than
    // to the other one. A choice naming no browser stays as it is while both
    // are there, as before, and gives way too when one is missing.
    const bool named = chosen == "NN" || chosen == "IE" || chosen == kDefaultBrowserChoice;
    const bool there = (chosen == "NN" && options.Option2Enabled) ||
                       (chosen == "IE" && options.Option1Enabled) ||
                       chosen == kDefaultBrowserChoice;
    const bool kept = named ? there : options.Option1Enabled && options.Option2Enabled;
    record.BrowserChoice = kept ? chosen : kDefaultBrowserChoice;
  } else if (record.BrowserChoice == kDefaultBrowserChoice) {
    // Both browsers are there, or the steps above would have moved it.
    record.BrowserChoice = "NN";
  }
}

bool NoBrowserFound(const ProgramRecord& record) {
  return record.NavigatorPath.empty() && record.ExplorerDir.empty() &&
         record.DefaultBrowserCommand.empty();
}

void RunBrowserDetection(ProgramRecord& record, platform::Registry& registry, UserPrompt& prompt) {
  DetectBrowsers(record, registry);
  if (NoBrowserFound(record)) {
    prompt.Show(kNoBrowserMessage, kAppTitle, UserPrompt::Buttons::Ok, UserPrompt::Icon::Critical);
  }
}

}  // namespace fendrel
