#include "browser/AppPaths.h"

#include <algorithm>
#include <cstdint>

namespace fendrel {

namespace {
constexpr std::uint32_t kBufferSize = 256;
}

std::string ReadAppPath(platform::Registry& registry, platform::RegistryHive hive,
                        const std::string& key_path, const std::string& value_name) {
  std::unique_ptr<platform::RegistryKey> key = registry.OpenKeyForRead(hive, key_path);
  if (!key) return "";

  unsigned char buffer[kBufferSize] = {};
  std::uint32_t type = 0;
  std::uint32_t size = kBufferSize;
  const long status = key->QueryValue(value_name, type, buffer, size);

  std::string result;
  if (status == platform::kRegSuccess && type == platform::kRegSz) {
    result.assign(reinterpret_cast<const char*>(buffer), std::min(size, kBufferSize));
    // A string stored without its terminator is reported without it; callers
    // cut the last character as the terminator, so give it one.
    if (!result.empty() && result.back() != '\0') result.push_back('\0');
    // The size rule above holds for the bytes as read; the text is kept in UTF-8.
    result = registry.StringValueText(result);
  } else {
    result = kNotStringMarker;
  }
  key->Close();
  return result;
}

std::string FindNavigator(platform::Registry& registry) {
  return ReadAppPath(registry, platform::RegistryHive::LocalMachine, kNavigatorKey, "");
}

std::string FindExplorer(platform::Registry& registry) {
  return ReadAppPath(registry, platform::RegistryHive::LocalMachine, kExplorerKey, "");
}

std::string FindDefaultBrowser(platform::Registry& registry) {
  return registry.OpenCommandOf("http");
}

}  // namespace fendrel
