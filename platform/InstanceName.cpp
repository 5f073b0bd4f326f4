/*
 * Builds a claim's system name: InstanceName appends the StableHash of the path to the prefix, so
 * equal paths give equal names.
 */
#include <cstdio>

#include "platform/InstanceClaim.h"

namespace fendrel::platform {

std::uint64_t StableHash(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const unsigned char byte : bytes) {
    hash ^= byte;
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

std::string InstanceName(std::string_view prefix, std::string_view normalized_path) {
  // Sixteen digits, zero-padded, and the terminating NUL.
  char hex[17];
  std::snprintf(hex, sizeof(hex), "%016llx",
                static_cast<unsigned long long>(StableHash(normalized_path)));
  return std::string(prefix) + hex;
}

}  // namespace fendrel::platform
