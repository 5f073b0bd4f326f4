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

// A web address as the system may put it into a registered command line
// ("%1", quoted or not): without the blanks a browser trims from its ends,
// and with each double quote, blank or other control character inside
// percent-encoded (%22, %20, ...), as a browser sends them. So are
// backslashes at its end, which would escape the quote closing "%1", and a
// "%" that begins no escape (%25), since the system expands %NAME% from the
// environment. Everything else goes unchanged, so the program gets the
// address as one argument.
std::string AddressForShell(const std::string& address);

}  // namespace fendrel::platform::win32
