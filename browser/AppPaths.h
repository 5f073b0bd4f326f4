#pragma once

#include <string>

#include "platform/Registry.h"

namespace fendrel {

inline constexpr const char* kNavigatorKey =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\netscape.exe";
inline constexpr const char* kExplorerKey =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\iexplore.exe";
inline constexpr const char* kNotStringMarker = "--Not String--";

// The value as the registry reports it, in UTF-8: a plain string keeps its
// terminating NUL; a value that is not a plain string, or too long (counted
// in the bytes the registry gives), gives the marker.
std::string ReadAppPath(platform::Registry& registry, platform::RegistryHive hive,
                        const std::string& key_path, const std::string& value_name);
std::string FindNavigator(platform::Registry& registry);
std::string FindExplorer(platform::Registry& registry);
// What the system opens http addresses with, the user's default browser;
// empty when nothing is registered.
std::string FindDefaultBrowser(platform::Registry& registry);

}  // namespace fendrel
