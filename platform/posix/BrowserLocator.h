#pragma once

#include <optional>
#include <string>

#include "platform/posix/ExecutableSearch.h"

namespace fendrel::platform::posix {

// The browsers tried, in this order, when neither BROWSER nor the system's
// browser command names one.
inline constexpr const char* kCommonBrowsers[] = {
    "firefox",       "firefox-esr",      "chromium", "chromium-browser",
    "google-chrome", "epiphany-browser", "konqueror"};

// The full path of the user's browser program: the first entry of BROWSER
// (entries separated by ":") that is an executable, else x-www-browser, else
// the first common browser on PATH.
std::optional<std::string> LocateUserBrowser(const EnvironmentLookup& environment);

// The full path of the desktop's URL opener, xdg-open.
std::optional<std::string> LocateUrlOpener(const EnvironmentLookup& environment);

}  // namespace fendrel::platform::posix
