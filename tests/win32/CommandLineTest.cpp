// A program started with an address gets it as its one argument, byte for
// byte, however the system's C runtime or CommandLineToArgvW split the line.
#include <gtest/gtest.h>
#include <windows.h>

#include "platform/win32/Win32ProcessStarter.h"
#include "tests/win32/TestSupport.h"

namespace fendrel::wintest {
namespace {

struct Recorded {
  std::vector<std::string> crt;
  std::vector<std::string> shell;
  std::string command_line;
};

std::vector<std::string> SplitNuls(const std::string& bytes, std::size_t& at, int count) {
  std::vector<std::string> items;
  for (int i = 0; i < count; ++i) {
    std::size_t end = bytes.find('\0', at);
    if (end == std::string::npos) break;
    items.push_back(bytes.substr(at, end - at));
    at = end + 1;
  }
  return items;
}

Recorded Parse(const std::string& bytes) {
  Recorded recorded;
  int crt_count = 0;
  int shell_count = 0;
  std::sscanf(bytes.c_str(), "crt %d shell %d", &crt_count, &shell_count);
  std::size_t at = bytes.find('\n') + 1;
  recorded.crt = SplitNuls(bytes, at, crt_count);
  recorded.shell = SplitNuls(bytes, at, shell_count);
  recorded.command_line = bytes.substr(std::min(at + 1, bytes.size()));
  return recorded;
}

// The recorder, installed the way a browser is: under a folder with a blank.
class InstalledRecorder {
 public:
  InstalledRecorder() : folder_(L"fendrel cmdline") {
    std::wstring install = folder_ / L"Program Files";
    CreateDirectoryW(install.c_str(), nullptr);
    install += L"\\Navigator dir";
    CreateDirectoryW(install.c_str(), nullptr);
    program_ = install + L"\\netscape.exe";
    log_ = install + L"\\argv.bin";
    CopyFileW((TestProgramFolder() + L"\\argv_recorder.exe").c_str(), program_.c_str(), FALSE);
  }
  std::string program() const { return Narrow(program_); }
  std::wstring log() const { return log_; }
  void Forget() const { DeleteFileW(log_.c_str()); }
  std::optional<Recorded> Await() const {
    if (!WaitForFile(log_, 15s)) return std::nullopt;
    return Parse(*ReadBytes(log_));
  }

 private:
  TempFolder folder_;
  std::wstring program_;
  std::wstring log_;
};

struct AddressCase {
  const char* name;
  std::string address;
};

class CommandLineTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(CommandLineTest, StartedProgramSeesTheAddressAsItsOnlyArgument) {
  InstalledRecorder recorder;
  const std::string& address = GetParam().address;
  platform::win32::Win32ProcessStarter starter;
  std::string reason;
  ASSERT_TRUE(starter.StartProgram(recorder.program(), {address}, reason)) << reason;

  std::optional<Recorded> recorded = recorder.Await();
  ASSERT_TRUE(recorded) << "the program did not run";
  EXPECT_EQ(recorded->crt, std::vector<std::string>{address})
      << "command line: " << recorded->command_line;
  EXPECT_EQ(recorded->shell, std::vector<std::string>{address})
      << "command line: " << recorded->command_line;
}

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

TEST(ProcessStarterTest, ProgramThatDoesNotExistFailsWithTheSystemsReason) {
  TempFolder folder;
  platform::win32::Win32ProcessStarter starter;
  std::string reason;
  EXPECT_FALSE(starter.StartProgram(Narrow(folder / L"no such program.exe"), {"x"}, reason));
  EXPECT_FALSE(reason.empty());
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
