#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fendrel {

// Decimal text with an optional sign, blanks around it allowed; anything else
// is no number. Values beyond the range of long are clamped.
std::optional<long> ParseNumber(std::string_view text);

}  // namespace fendrel
