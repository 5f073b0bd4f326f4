// A program started with an address gets it as its one argument, byte for
// byte, however the system's C runtime or CommandLineToArgvW split the line.
#include <gtest/gtest.h>
#include <windows.h>

#include "platform/win32/CommandLine.h"
#include "platform/win32/Win32ProcessStarter.h"
#include "tests/win32/TestSupport.h"

namespace fendrel::wintest {
namespace {

// Hands each address to a real process start and compares what the started recorder read back with
// what was sent. A case travels from the value table through Win32ProcessStarter to the recorder,
// whose report holds the argument list as two separate parsers split it. The later tests start no
// recorder: one checks the text AddressForShell makes for a registered command, the others check
// that a failed start returns false and fills in a reason.
struct AddressCase {
  const char* name;
  std::string address;
};

// GoogleTest finds this overload through the type's namespace and names the case in its output,
// instead of dumping the struct's bytes.
void PrintTo(const AddressCase& c, std::ostream* out) { *out << c.name; }

class CommandLineTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(CommandLineTest, StartedProgramSeesTheAddressAsItsOnlyArgument) {
  InstalledRecorder recorder;
  const std::string& address = GetParam().address;
  platform::win32::Win32ProcessStarter starter;
  std::string reason;
  ASSERT_TRUE(starter.StartProgram(recorder.program(), {address}, reason)) << reason;

  std::optional<Recorded> recorded = recorder.Await();
  ASSERT_TRUE(recorded) << "the program did not run";
  // Comparing with a one-element list checks the count as well as the text: an address split at a
  // blank would give two elements, and the empty address must still arrive as one empty argument.
  EXPECT_EQ(recorded->crt, std::vector<std::string>{address})
      << "command line: " << recorded->command_line;
  EXPECT_EQ(recorded->shell, std::vector<std::string>{address})
      << "command line: " << recorded->command_line;
}

// Case names become part of the test names, so they must be unique and hold only letters, digits
// or underscores. Backslashes matter only before a quote: the two ending TrailingBackslashes must
// be doubled to four, or they would merge with the closing quote its blank calls for.
INSTANTIATE_TEST_SUITE_P(
    Addresses, CommandLineTest,
    ::testing::Values(
        AddressCase{"Blanks", "http://example.com/search?q=two words and more"},
        AddressCase{"LeadingAndTrailingBlanks", "  http://example.com/x  "},
        AddressCase{"Tab", "http://example.com/?q=a\tb"},
        AddressCase{"DoubleQuotes", "http://example.com/?q=\"exact phrase\""},
        AddressCase{"QuoteAtStartAndEnd", "\"http://example.com/\""},
        AddressCase{"BackslashBeforeQuote", "http://example.com/?q=a\\\"b"},
        AddressCase{"BackslashesBeforeQuote", "http://example.com/?q=a\\\\\\\"b\\\\\""},
        AddressCase{"TrailingBackslashes", "C:\\Web Pages\\index\\\\"},
        AddressCase{"BackslashesWithoutQuote", "\\\\server\\share\\a b\\\\c"},
        AddressCase{"ShellCharacters", "http://example.com/?a=1&b=2|3<4>5^6%PATH%!x!(y)"},
        AddressCase{"NonAscii",
                    "http://example.com/?q=Gr\xC3\xBC\xC3\x9F"
                    "e+\xE2\x82\xAC+"
                    "\xE6\x97\xA5\xE6\x9C\xAC"},
        AddressCase{"Empty", ""}),
    [](const ::testing::TestParamInfo<AddressCase>& info) { return info.param.name; });

TEST(AddressForShell, EncodesOnlyWhatARegisteredCommandLineCannotCarry) {
  // A percent sign stays only when two hex digits follow, so %41 is kept while %4+ becomes %254+.
  // Only backslashes at the very end are encoded, where they would escape the closing quote around
  // the address.
  const std::pair<std::string, std::string> cases[] = {
      {"http://example.com/search?q=a+b&c=d#top", "http://example.com/search?q=a+b&c=d#top"},
      {"http://example.com/?q=\"exact phrase\"", "http://example.com/?q=%22exact%20phrase%22"},
      {" \t\r\nhttp://example.com/ \n", "http://example.com/"},
      {"http://example.com/?q=a\tb\x7F", "http://example.com/?q=a%09b%7F"},
      {"http://example.com/a\\b\\", "http://example.com/a\\b%5C"},
      {"http://example.com/?q=a\\\\ \\", "http://example.com/?q=a\\\\%20%5C"},
      {"http://example.com/?q=%41%e9^&|<>!'", "http://example.com/?q=%41%e9^&|<>!'"},
      {"http://example.com/?q=%PATH%+100%+%4+%",
       "http://example.com/?q=%25PATH%25+100%25+%254+%25"},
      {"http://example.com/?q=caf\xC3\xA9", "http://example.com/?q=caf\xC3\xA9"},
      {"   ", ""},
  };
  for (const auto& [address, expected] : cases) {
    EXPECT_EQ(platform::win32::AddressForShell(address), expected) << address;
  }
}

TEST(ProcessStarterTest, ProgramThatDoesNotExistFailsWithTheSystemsReason) {
  TempFolder folder;
  platform::win32::Win32ProcessStarter starter;
  std::string reason;
  EXPECT_FALSE(starter.StartProgram(Narrow(folder / L"no such program.exe"), {"x"}, reason));
  EXPECT_FALSE(reason.empty());
  // The folder exists and only the file is missing, so Windows reports 2, file not found, and not
  // 3, path not found.
  EXPECT_NE(reason.find("error 2"), std::string::npos) << reason;
}

TEST(ProcessStarterTest, MarkerPathOfAnUnreadableEntryFails) {
  platform::win32::Win32ProcessStarter starter;
  std::string reason;
  EXPECT_FALSE(starter.StartProgram("--Not String-", {"http://example.com/"}, reason));
  EXPECT_FALSE(reason.empty());
}

}  // namespace
}  // namespace fendrel::wintest
