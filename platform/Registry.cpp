/*
 * Reads the command registered for a scheme from the registry, growing its buffer once if needed,
 * and returns it as UTF-8 text.
 */
#include "platform/Registry.h"

#include <algorithm>
#include <vector>

namespace fendrel::platform {

std::string Registry::OpenCommandOf(const std::string& scheme) {
  std::unique_ptr<RegistryKey> key =
      OpenKeyForRead(RegistryHive::ClassesRoot, scheme + "\\shell\\open\\command");
  if (!key) return "";
  // A command line may be longer than a path: the value is read at its size.
  std::vector<unsigned char> buffer(1024);
  std::string command;
  // A value of 1500 bytes fails the first pass, which reports that size; the second reads it into
  // the enlarged buffer.
  for (int attempt = 0; attempt < 2; ++attempt) {
    std::uint32_t type = 0;
    auto size = static_cast<std::uint32_t>(buffer.size());
    const long status = key->QueryValue("", type, buffer.data(), size);
    if (status == kRegMoreData && size > buffer.size()) {
      buffer.resize(size);
      continue;
    }
    if (status == kRegSuccess && (type == kRegSz || type == kRegExpandSz)) {
      command.assign(reinterpret_cast<const char*>(buffer.data()),
                     std::min<std::size_t>(size, buffer.size()));
      // Cut at the first NUL; without one, substr keeps everything.
      command = StringValueText(command.substr(0, command.find('\0')));
    }
    break;
  }
  key->Close();
  return command;
}

}  // namespace fendrel::platform
