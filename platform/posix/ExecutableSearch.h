#pragma once

#include <functional>
#include <optional>
#include <string>

namespace fendrel::platform::posix {

// Reads one environment variable; nullopt when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string&)>;

// The environment of this process.
EnvironmentLookup ProcessEnvironment();

// A regular file that may be executed.
bool IsExecutableFile(const std::string& path);

// A command as a shell would find it, but without one: a name without "/" is
// looked up in the absolute folders of search_path; a path is taken as it is, made
// absolute. Symbolic links are kept, so an alternatives link stays the link.
std::optional<std::string> FindExecutable(const std::string& command,
                                          const std::string& search_path);

// The folders searched when PATH is not set.
inline constexpr const char* kDefaultSearchPath = "/usr/local/bin:/usr/bin:/bin";

}  // namespace fendrel::platform::posix
