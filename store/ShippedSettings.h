#pragma once

#include <string_view>

namespace fendrel {

class IniDocument;

// The fendrel.ini that ships with the program, compiled in.
std::string_view ShippedSettingsText();

// The same, read once: where a value is missing, the shipped one stands in.
const IniDocument& ShippedSettings();

}  // namespace fendrel
