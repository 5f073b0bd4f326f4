// The default browser: the program registered for http addresses, found with
// the system's own association lookup and started by ShellExecuteExW on the
// address. The argument recorder plays that browser, registered as a browser
// registers itself: "<program>" "%1".
#include <gtest/gtest.h>
#include <windows.h>

#include "app/ProgramRecord.h"
#include "browser/AppPaths.h"
#include "browser/BrowserBridge.h"
#include "browser/BrowserDetection.h"
#include "platform/Platform.h"
#include "platform/win32/Win32ProcessStarter.h"
#include "platform/win32/Win32Registry.h"
#include "tests/win32/TestSupport.h"

namespace fendrel::wintest {
namespace {

const std::wstring kNavigatorAppPath =
    L"HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\netscape.exe";

class DefaultBrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RunReg({L"delete", kNavigatorAppPath, L"/f"});  // may not exist
    handler_.Register(Command());
  }
  std::wstring Command() const { return L"\"" + Widen(recorder_.program()) + L"\" \"%1\""; }

  InstalledRecorder recorder_;
  WebAddressHandler handler_;
  platform::win32::Win32Registry registry_;
  platform::win32::Win32ProcessStarter starter_;
};

TEST_F(DefaultBrowserTest, AssociationLookupNamesTheRegisteredProgramOrNothing) {
  EXPECT_EQ(registry_.OpenCommandOf("http"), Narrow(Command()));
  EXPECT_EQ(registry_.OpenCommandOf("https"), Narrow(Command()));
  EXPECT_EQ(FindDefaultBrowser(registry_), Narrow(Command()));
  // Longer than the room the lookup first gives it.
  const std::wstring long_command = Command() + L" --profile=" + std::wstring(700, L'p');
  handler_.Register(long_command);
  EXPECT_EQ(registry_.OpenCommandOf("http"), Narrow(long_command));
  handler_.Remove();
  EXPECT_EQ(FindDefaultBrowser(registry_), "");
  EXPECT_EQ(registry_.OpenCommandOf("no-such-scheme"), "");
}

struct AddressCase {
  const char* name;
  std::string address;
  std::string received;  // empty: the address itself
};

void PrintTo(const AddressCase& c, std::ostream* out) { *out << c.name; }

class DefaultBrowserAddressTest : public DefaultBrowserTest,
                                  public ::testing::WithParamInterface<AddressCase> {};

// One argument, by the C runtime's splitting and by CommandLineToArgvW's.
TEST_P(DefaultBrowserAddressTest, RegisteredProgramGetsTheAddressAsItsOneArgument) {
  const AddressCase& c = GetParam();
  std::string reason;
  ASSERT_TRUE(starter_.OpenInDefaultBrowser(c.address, reason)) << reason;
  std::optional<Recorded> recorded = recorder_.Await();
  ASSERT_TRUE(recorded) << "the registered program did not run";
  const std::string expected = c.received.empty() ? c.address : c.received;
  EXPECT_EQ(recorded->crt, std::vector<std::string>{expected})
      << "command line: " << recorded->command_line;
  EXPECT_EQ(recorded->shell, std::vector<std::string>{expected})
      << "command line: " << recorded->command_line;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, DefaultBrowserAddressTest,
    ::testing::Values(
        AddressCase{"Search", "http://127.0.0.1:1/z?q=a+b&c=d", ""},
        AddressCase{"Https", "https://example.org/find?q=x#top", ""},
        AddressCase{"ShellCharacters", "http://example.com/?a=1&b=2|3^4!x!(y)<z>%41", ""},
        // The system would put the environment's PATH in its place.
        AddressCase{"EnvironmentName", "http://example.com/?q=%PATH%",
                    "http://example.com/?q=%25PATH%25"},
        AddressCase{"NonAscii",
                    "http://example.com/?q=Gr\xC3\xBC\xC3\x9F"
                    "e+\xE2\x82\xAC+\xE6\x97\xA5\xE6\x9C\xAC",
                    ""},
        // Encoded as a browser sends them; a "%1" in quotes cannot carry them.
        AddressCase{"QuotesAndBlanks", "http://example.com/?q=\"exact phrase\"",
                    "http://example.com/?q=%22exact%20phrase%22"},
        AddressCase{"TrailingBackslashes", "http://example.com/?q=a\\\\",
                    "http://example.com/?q=a%5C%5C"},
        AddressCase{"QuoteAfterBackslash", "http://example.com/?q=a\\\"b",
                    "http://example.com/?q=a\\%22b"},
        AddressCase{"BlanksAtTheEnds", " \thttp://example.com/x \r\n", "http://example.com/x"}),
    [](const ::testing::TestParamInfo<AddressCase>& info) { return info.param.name; });

// A machine of today: no Navigator, Explorer's entry as the prefix has it,
// and a file that says Navigator. The choice moves to the default browser
// without a box, and a search reaches it.
TEST_F(DefaultBrowserTest, MissingNavigatorGivesWayToTheDefaultBrowserAndASearchReachesIt) {
  ProgramRecord record;
  record.BrowserChoice = "NN";
  ScriptedPrompt prompt;
  RunBrowserDetection(record, registry_, prompt);
  EXPECT_TRUE(prompt.asked.empty()) << prompt.asked[0];
  EXPECT_EQ(record.BrowserChoice, "DEFAULT");
  EXPECT_EQ(record.DefaultBrowserCommand, Narrow(Command()));
  EXPECT_TRUE(record.BrowserOptions.Option3Enabled);
  EXPECT_FALSE(record.BrowserOptions.Option2Enabled);

  platform::Platform platform = platform::CreateNativePlatform();
  BrowserBridge bridge(record, platform, prompt);
  record.PendingAddress = "https://www.example.com/search?q=caf\xC3\xA9+au+lait&lang=fr";
  bridge.OpenAddress();
  std::optional<Recorded> recorded = recorder_.Await();
  ASSERT_TRUE(recorded) << (prompt.asked.empty() ? "not started" : prompt.asked[0].text);
  EXPECT_EQ(recorded->crt, std::vector<std::string>{record.PendingAddress});
  EXPECT_TRUE(prompt.asked.empty()) << prompt.asked[0];

  // An address the browser would read as an option never reaches the system.
  recorder_.Clear();
  record.PendingAddress = " --single-argument http://evil.example/";
  prompt.Queue(UserPrompt::Answer::Ok);
  bridge.OpenAddress();
  ASSERT_EQ(prompt.asked.size(), 1u);
  EXPECT_NE(prompt.asked[0].text.find("begins with \"-\""), std::string::npos) << prompt.asked[0];
  // The next good address is the first the recorder sees.
  record.PendingAddress = "http://127.0.0.1:1/after";
  bridge.OpenAddress();
  recorded = recorder_.Await();
  ASSERT_TRUE(recorded);
  EXPECT_EQ(recorded->crt, std::vector<std::string>{record.PendingAddress});
  bridge.Release();
}

// With no program registered the system refuses the address and says why.
TEST_F(DefaultBrowserTest, NoRegisteredProgramIsRefusedWithTheSystemsReason) {
  handler_.Remove();
  std::string reason;
  EXPECT_FALSE(starter_.OpenInDefaultBrowser("http://127.0.0.1:1/nowhere", reason));
  EXPECT_NE(reason.find("(error "), std::string::npos) << reason;
  EXPECT_EQ(reason.find("(error 0)"), std::string::npos) << reason;
  EXPECT_FALSE(recorder_.Ran());
}

}  // namespace
}  // namespace fendrel::wintest
