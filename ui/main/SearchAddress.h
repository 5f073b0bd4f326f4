#pragma once

#include <string>

namespace fendrel {

// Every blank becomes "+"; nothing else is touched.
std::string EncodeKeywords(const std::string& keywords);

}  // namespace fendrel
