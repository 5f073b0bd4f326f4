#pragma once

#include <string_view>

namespace fendrel {

// The fendrel.ini that ships with the program, compiled in.
std::string_view ShippedSettingsText();

}  // namespace fendrel
