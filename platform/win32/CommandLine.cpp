/*
 * Writes text that survives being split or expanded as a Windows command line. BuildCommandLine
 * joins a program and its arguments through QuoteArgument, while AddressForShell adds no quotes
 * and instead percent-encodes what could break the command line it is put into.
 */
#include "platform/win32/CommandLine.h"

#include <cctype>

namespace fendrel::platform::win32 {

std::string QuoteArgument(const std::string& argument) {
  std::string quoted = "\"";
  std::size_t backslashes = 0;
  for (char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    if (c == '"') {
      // Two for each waiting backslash and one for the quote itself: one backslash before a quote
      // becomes three.
      quoted.append(backslashes * 2 + 1, '\\');
    } else {
      // Backslashes before an ordinary character are literal, so C:\dir keeps its single one.
      quoted.append(backslashes, '\\');
    }
    backslashes = 0;
    quoted.push_back(c);
  }
  // The closing quote follows, so an argument ending in one backslash ends in two here.
  quoted.append(backslashes * 2, '\\');
  quoted.push_back('"');
  return quoted;
}

std::string BuildCommandLine(const std::string& program,
                             const std::vector<std::string>& arguments) {
  std::string line = "\"" + program + "\"";
  for (const std::string& argument : arguments) {
    line += ' ';
    line += QuoteArgument(argument);
  }
  return line;
}

std::string AddressForShell(const std::string& address) {
  const auto trimmed = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  std::size_t begin = 0;
  std::size_t end = address.size();
  while (begin < end && trimmed(address[begin])) ++begin;
  while (end > begin && trimmed(address[end - 1])) --end;
  std::size_t backslashes_from = end;
  while (backslashes_from > begin && address[backslashes_from - 1] == '\\') --backslashes_from;
  // Bounded by the trimmed end, so an escape cannot reach into the blanks cut off.
  const auto hex = [&](std::size_t at) {
    return at < end && std::isxdigit(static_cast<unsigned char>(address[at]));
  };
  static const char kHex[] = "0123456789ABCDEF";
  std::string result;
  for (std::size_t at = begin; at < end; ++at) {
    const auto c = static_cast<unsigned char>(address[at]);
    // "50% off" becomes "50%25%20off", while the "%20" in "a%20b" stays as it is.
    const bool stray_percent = c == '%' && !(hex(at + 1) && hex(at + 2));
    if (c <= ' ' || c == '"' || c == 0x7F || at >= backslashes_from || stray_percent) {
      result += '%';
      result += kHex[c >> 4];
      result += kHex[c & 0xF];
    } else {
      result += static_cast<char>(c);
    }
  }
  return result;
}

}  // namespace fendrel::platform::win32
