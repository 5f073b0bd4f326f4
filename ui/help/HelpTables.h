#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fendrel {

// Control name to help text, one table per window; names compare exactly.
using HelpTable = std::vector<std::pair<std::string_view, std::string_view>>;

const HelpTable& MainHelpTable();
const HelpTable& SetupHelpTable();
const HelpTable& EditHelpTable();

// The row's text, or empty when the name has no row.
std::string HelpText(const HelpTable& table, std::string_view control_name);

}  // namespace fendrel
