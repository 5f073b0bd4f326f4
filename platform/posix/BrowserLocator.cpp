/*
 * Finds the browser and the URL opener by handing candidate names to FindExecutable, with one
 * search path for the whole lookup; the first hit wins.
 */
#include "platform/posix/BrowserLocator.h"

namespace fendrel::platform::posix {

namespace {
// A PATH that is set but empty stays empty, and then no bare name is found.
std::string SearchPath(const EnvironmentLookup& environment) {
  return environment("PATH").value_or(kDefaultSearchPath);
}
}  // namespace

std::optional<std::string> LocateUserBrowser(const EnvironmentLookup& environment) {
  const std::string search_path = SearchPath(environment);
  if (std::optional<std::string> browsers = environment("BROWSER")) {
    std::size_t start = 0;
    // For "a:b" the entries start at 0 and 2; after the last one start is 4, past the size of 3,
    // and the loop ends.
    while (start <= browsers->size()) {
      std::size_t end = browsers->find(':', start);
      if (end == std::string::npos) end = browsers->size();
      if (auto found = FindExecutable(browsers->substr(start, end - start), search_path)) {
        return found;
      }
      start = end + 1;
    }
  }
  if (auto found = FindExecutable("x-www-browser", search_path)) return found;
  for (const char* browser : kCommonBrowsers) {
    if (auto found = FindExecutable(browser, search_path)) return found;
  }
  return std::nullopt;
}

std::optional<std::string> LocateUrlOpener(const EnvironmentLookup& environment) {
  return FindExecutable("xdg-open", SearchPath(environment));
}

}  // namespace fendrel::platform::posix
