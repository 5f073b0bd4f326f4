#pragma once

#include <string>
#include <vector>

namespace fendrel::platform::win32 {

// One argument in double quotes, written so that the C runtime's and
// CommandLineToArgvW's splitting give it back unchanged: a run of backslashes
// before a double quote (or before the closing quote) is doubled, and each
// double quote is escaped with a backslash.
std::string QuoteArgument(const std::string& argument);

// The program path in plain quotes (a path cannot hold a double quote),
// followed by every argument quoted as above.
std::string BuildCommandLine(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace fendrel::platform::win32
