#pragma once

#include <string>

namespace fendrel {

// One catalogue entry; every field may be empty.
struct EngineEntry {
  std::string name;
  std::string category;
  std::string home;
  std::string advanced;
  std::string prefix;
  std::string suffix;
  std::string logo;

  bool operator==(const EngineEntry&) const = default;
};

// What a freed slot holds in all seven fields until it is reused.
inline constexpr const char* kRemovedMarker = "removed";

}  // namespace fendrel
