// Browser detection against the registry as reg.exe leaves it: the App Paths
// entries are written with the system's own tool, then read back through the
// Win32 backend, ReadAppPath and DetectBrowsers.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

#include "app/ProgramRecord.h"
#include "browser/AppPaths.h"
#include "browser/BrowserBridge.h"
#include "browser/BrowserDetection.h"
#include "platform/Platform.h"
#include "platform/win32/Win32Registry.h"
#include "tests/win32/TestSupport.h"

namespace fendrel::wintest {
namespace {

const std::wstring kAppPaths = L"HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";
const std::wstring kNavigator = kAppPaths + L"netscape.exe";
const std::wstring kExplorer = kAppPaths + L"iexplore.exe";

enum class Stored { Sz, ExpandSz, NoDefaultValue, NoKey };

// One state of an App Paths key. The data is UTF-8 and goes through Widen on its way to reg.exe;
// NoDefaultValue and NoKey ignore it.
struct Entry {
  Stored stored;
  std::string data;
};

bool KeyExists(const std::wstring& key) {
  const std::wstring prefix = L"HKLM\\";
  HKEY opened = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, key.substr(prefix.size()).c_str(), 0, KEY_QUERY_VALUE,
                    &opened) != ERROR_SUCCESS) {
    return false;
  }
  RegCloseKey(opened);
  return true;
}

// Brings the key into exactly the state asked for, by deleting it and then writing it anew. A
// failed ASSERT leaves only this function: the calling test is marked as failed but runs on.
void Store(const std::wstring& key, const Entry& entry) {
  // The key may not exist; if it does it must go, or the case tests the key left behind.
  const int deleted = RunReg({L"delete", key, L"/f"});
  // The exit code of the delete serves only for the message, since deleting a key that was never
  // there fails too. What counts is that the key is gone.
  ASSERT_FALSE(KeyExists(key)) << "reg delete ended with " << deleted;
  switch (entry.stored) {
    case Stored::Sz:
      // /ve addresses the key's default value, and /f keeps reg.exe from asking before it
      // overwrites.
      ASSERT_EQ(RunReg({L"add", key, L"/ve", L"/t", L"REG_SZ", L"/d", Widen(entry.data), L"/f"}),
                0);
      break;
    case Stored::ExpandSz:
      ASSERT_EQ(
          RunReg({L"add", key, L"/ve", L"/t", L"REG_EXPAND_SZ", L"/d", Widen(entry.data), L"/f"}),
          0);
      break;
    case Stored::NoDefaultValue:
      // A named value only: Wine's "reg add <key>" alone would store an
      // empty default value.
      ASSERT_EQ(RunReg({L"add", key, L"/v", L"Path", L"/d", L"C:\\Web", L"/f"}), 0);
      break;
    // The delete above has already done the work.
    case Stored::NoKey:
      break;
  }
}

// Explorer's entry as the prefix had it, put back after each test.
class AppPathsTest : public ::testing::Test {
 protected:
  // Runs once for each suite built on this fixture, so the derived suites read Explorer's entry
  // again. They still get the original, because TearDown has put it back after each test before
  // them.
  static void SetUpTestSuite() {
    HKEY key = nullptr;
    ASSERT_EQ(
        RegOpenKeyExW(HKEY_LOCAL_MACHINE,
                      L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\iexplore.exe", 0,
                      KEY_QUERY_VALUE, &key),
        ERROR_SUCCESS);
    wchar_t value[1024] = {};
    // One wchar_t is held back from the size, so the zeroed buffer keeps a terminator even if the
    // stored string has none. With two-byte characters that is 2046 of 2048 bytes.
    DWORD size = sizeof(value) - sizeof(wchar_t);
    RegQueryValueExW(key, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size);
    RegCloseKey(key);
    original_explorer_ = value;
  }
  // A prefix opens web addresses with its own browser: not while these run.
  void SetUp() override { web_handler_.Remove(); }
  // Runs after a fatal failure in the test body as well. The exit codes are ignored: Navigator's
  // key may already be absent, as after a NoKey case.
  void TearDown() override {
    RunReg({L"delete", kNavigator, L"/f"});
    RunReg({L"add", kExplorer, L"/ve", L"/t", L"REG_SZ", L"/d", original_explorer_, L"/f"});
  }

  platform::win32::Win32Registry registry_;
  // Lives as long as the fixture object, which is made anew for each test: it exists before SetUp,
  // and its destructor brings the registered handlers back after TearDown.
  WebAddressHandler web_handler_;
  // Static because it is filled before the first fixture object exists and must outlast each of
  // them.
  static inline std::wstring original_explorer_;
};

// What Wine's RegQueryValueExA reports, which ReadAppPath builds on.
TEST_F(AppPathsTest, QueryReportsSizeWithTerminatorAndLeavesTheBufferAloneWhenTooSmall) {
  // 3 + 252 = 255 characters, so with the terminator the value fills the 256-byte buffer exactly.
  // The second string needs 257 bytes.
  const std::string fits = "C:\\" + std::string(252, 'f');  // 255 characters
  const std::string too_long = fits + "g";
  unsigned char buffer[256];
  for (const std::string& data : {fits, too_long}) {
    SCOPED_TRACE(data.size());
    Store(kNavigator, {Stored::Sz, data});
    std::unique_ptr<platform::RegistryKey> key = registry_.OpenKeyForRead(
        platform::RegistryHive::LocalMachine, Narrow(kNavigator.substr(5)));
    ASSERT_TRUE(key);
    // A known pattern in each byte makes it visible whether a failing query wrote anything.
    std::memset(buffer, 0xAB, sizeof(buffer));
    std::uint32_t type = 0;
    // Goes in as the room available and comes back as the size of the value, so it is set afresh
    // in each round.
    std::uint32_t size = sizeof(buffer);
    long status = key->QueryValue("", type, buffer, size);
    EXPECT_EQ(type, platform::kRegSz);
    // Holds in both rounds: 256 for the value that fits, and 257 for the one that does not,
    // although the buffer is smaller.
    EXPECT_EQ(size, data.size() + 1);
    if (data.size() < 256) {
      EXPECT_EQ(status, platform::kRegSuccess);
      EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), size), data + '\0');
    } else {
      EXPECT_EQ(status, platform::kRegMoreData);
      EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 256), std::string(256, '\xAB'));
    }
    key->Close();
  }
}

TEST_F(AppPathsTest, MissingKeyCannotBeOpened) {
  Store(kNavigator, {Stored::NoKey, ""});
  // A missing key gives a null pointer and no value status. The cases below keep the two apart: a
  // missing key reads as an empty string, a key without a default value as the marker.
  EXPECT_FALSE(
      registry_.OpenKeyForRead(platform::RegistryHive::LocalMachine, Narrow(kNavigator.substr(5))));
}

struct ValueCase {
  const char* name;
  Entry entry;
  // Holds the stored terminator as a last character when the value could be read.
  std::string read;            // ReadAppPath
  // The read text less its last character. That removes the terminator, but it also shortens the
  // marker to "--Not String-".
  std::string navigator_path;  // NavigatorPath when the entry is Navigator's
  std::string explorer_dir;    // ExplorerDir when the entry is Explorer's
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages
// instead of the bytes of the struct.
void PrintTo(const ValueCase& c, std::ostream* out) { *out << c.name; }

// Expected when the key opens but its default value is absent, is not a REG_SZ, or does not fit
// into 256 bytes with its terminator.
const std::string kMarker = "--Not String--";
const std::string kFull = "C:\\Program Files\\Web Browser\\iexplore.exe";
// 3 + 239 + 13 = 255 characters, the longest that still fits with a terminator. The next constant
// is one longer and must read as the marker.
const std::string k255 = "C:\\" + std::string(239, 'x') + "\\iexplore.exe";
const std::string k256 = "C:\\" + std::string(240, 'x') + "\\iexplore.exe";
// Stored by reg.exe as UTF-16; the ANSI functions give one Windows-1252 byte per umlaut.
const std::string kUmlautFolder = "C:\\Programme\\Netscape \xC3\xBC\\";
// The count is in characters, thus in Windows-1252 bytes; the UTF-8 string returned is twice as
// long.
std::string Umlauts(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "\xC3\xBC";
  return text;
}
// 255 bytes in the ANSI code page but 3 + 478 + 13 = 494 in UTF-8. Reading it in full shows that
// the limit applies to the ANSI bytes, before the conversion to UTF-8.
const std::string kUmlauts255 = "C:\\" + Umlauts(239) + "\\iexplore.exe";
const std::string kUmlauts256 = "C:\\" + Umlauts(240) + "\\iexplore.exe";

class AppPathValueTest : public AppPathsTest, public ::testing::WithParamInterface<ValueCase> {};

// Explorer's own entry stays in place here, so only Navigator's side of the record is checked.
TEST_P(AppPathValueTest, AsNavigatorsEntry) {
  const ValueCase& c = GetParam();
  Store(kNavigator, c.entry);
  EXPECT_EQ(ReadAppPath(registry_, platform::RegistryHive::LocalMachine, kNavigatorKey, ""),
            c.read);
  EXPECT_EQ(FindNavigator(registry_), c.read);
  ProgramRecord record;
  record.BrowserChoice = "NN";
  DetectBrowsers(record, registry_);
  EXPECT_EQ(record.NavigatorPath, c.navigator_path);
}

TEST_P(AppPathValueTest, AsExplorersEntry) {
  const ValueCase& c = GetParam();
  // With Navigator gone, Explorer's entry alone decides what NoBrowserFound reports below.
  Store(kNavigator, {Stored::NoKey, ""});
  Store(kExplorer, c.entry);
  EXPECT_EQ(FindExplorer(registry_), c.read);
  ProgramRecord record;
  record.BrowserChoice = "IE";
  DetectBrowsers(record, registry_);
  // Unlike NavigatorPath, this field keeps the terminator that was read.
  EXPECT_EQ(record.ExplorerPath, c.read);
  EXPECT_EQ(record.ExplorerDir, c.explorer_dir);
  // Explorer counts as found by its folder, not its path. "iexplore.exe" alone gives no folder and
  // so no browser, while the marker gives "-" and passes as one.
  EXPECT_EQ(NoBrowserFound(record), c.explorer_dir.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Values, AppPathValueTest,
    ::testing::Values(
        ValueCase{"FullPath",
                  {Stored::Sz, kFull},
                  kFull + '\0',
                  kFull,
                  "C:\\Program Files\\Web Browser\\"},
        ValueCase{"BareFileName",
                  {Stored::Sz, "iexplore.exe"},
                  std::string("iexplore.exe\0", 13),
                  "iexplore.exe",
                  ""},
        ValueCase{"Chars255",
                  {Stored::Sz, k255},
                  k255 + '\0',
                  k255,
                  "C:\\" + std::string(239, 'x') + "\\"},
        ValueCase{"Chars256", {Stored::Sz, k256}, kMarker, "--Not String-", "-"},
        ValueCase{"AnsiCodePage",
                  {Stored::Sz, kUmlautFolder + "iexplore.exe"},
                  kUmlautFolder + "iexplore.exe" + '\0',
                  kUmlautFolder + "iexplore.exe",
                  kUmlautFolder},
        ValueCase{"AnsiBytes255",
                  {Stored::Sz, kUmlauts255},
                  kUmlauts255 + '\0',
                  kUmlauts255,
                  "C:\\" + Umlauts(239) + "\\"},
        ValueCase{"AnsiBytes256", {Stored::Sz, kUmlauts256}, kMarker, "--Not String-", "-"},
        ValueCase{"EmptyString", {Stored::Sz, ""}, std::string(1, '\0'), "", ""},
        ValueCase{"ExpandString",
                  {Stored::ExpandSz, "%ProgramFiles%\\Web Browser\\iexplore.exe"},
                  kMarker,
                  "--Not String-",
                  "-"},
        ValueCase{
            "KeyWithoutDefaultValue", {Stored::NoDefaultValue, ""}, kMarker, "--Not String-", "-"},
        ValueCase{"MissingKey", {Stored::NoKey, ""}, "", "", ""}),
    [](const ::testing::TestParamInfo<ValueCase>& info) { return info.param.name; });

// A Navigator installed under a folder whose name the ANSI code page holds
// is found and, with no conversation answering, started by its path.
TEST_F(AppPathsTest, NavigatorUnderANonAsciiFolderIsStarted) {
  const std::wstring programme = L"C:\\Programme";
  // Without the trailing backslash, as a plain folder name.
  const std::wstring folder = Widen(kUmlautFolder.substr(0, kUmlautFolder.size() - 1));
  // The cleanup removes this whole tree at the end, so the test must not start with a folder it
  // did not make itself.
  ASSERT_FALSE(FileExists(programme)) << "left over from an earlier run";
  CreateDirectoryW(programme.c_str(), nullptr);
  // Also covers the unchecked call before it, as a folder cannot be created under a missing
  // parent.
  ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
  // Removes the tree even when an ASSERT returns early. It is declared before the recorder, so it
  // is destroyed after it.
  struct Cleanup {
    std::wstring path;
    ~Cleanup() { RemoveTree(path); }
  } cleanup{programme};
  InstalledRecorder recorder(folder);
  // Makes sure the umlaut has survived the conversion to UTF-16 and back before the path goes into
  // the registry.
  ASSERT_EQ(recorder.program(), kUmlautFolder + "netscape.exe");
  Store(kNavigator, {Stored::Sz, recorder.program()});

  ProgramRecord record;
  record.BrowserChoice = "NN";
  ScriptedPrompt prompt;
  RunBrowserDetection(record, registry_, prompt);
  EXPECT_EQ(record.NavigatorPath, recorder.program());

  platform::Platform platform = platform::CreateNativePlatform();
  BrowserBridge bridge(record, platform, prompt);
  record.PendingAddress = "http://example.com/?q=caf\xC3\xA9";
  bridge.OpenAddress();
  std::optional<Recorded> recorded = recorder.Await();
  ASSERT_TRUE(recorded) << (prompt.asked.empty() ? "not started" : prompt.asked[0].text);
  // The address must arrive as one single argument, with its non-ASCII character intact.
  EXPECT_EQ(recorded->crt, std::vector<std::string>{record.PendingAddress});
  // The streamed message is evaluated only on failure, when there is an element to index.
  EXPECT_TRUE(prompt.asked.empty()) << prompt.asked[0];
  bridge.Release();
}

struct Outcome {
  const char* name;
  Entry navigator;
  Entry explorer;
  // Decides whether a web handler is registered, and is also the expected state of the third
  // option.
  bool default_browser;
  // The choice before detection; the next field is the one expected afterwards.
  std::string choice_read;
  std::string choice;
  // Follows Explorer's entry, and the second option Navigator's, whatever the choice is.
  bool option1_enabled;
  bool option2_enabled;
  bool message;
};

const std::wstring kDefaultBrowserCommand = L"\"C:\\Program Files\\Web\\browser.exe\" \"%1\"";

void PrintTo(const Outcome& o, std::ostream* out) { *out << o.name; }

class DetectionOutcomeTest : public AppPathsTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(DetectionOutcomeTest, NarrowsTheChoiceToTheBrowsersFound) {
  const Outcome& o = GetParam();
  Store(kNavigator, o.navigator);
  Store(kExplorer, o.explorer);
  // SetUp has removed the handlers, so without this call there is no default browser.
  if (o.default_browser) web_handler_.Register(kDefaultBrowserCommand);
  ProgramRecord record;
  record.BrowserChoice = o.choice_read;
  ScriptedPrompt prompt;
  // An answer is queued only where a message is expected; the number of questions is checked
  // below.
  if (o.message) prompt.Queue(UserPrompt::Answer::Ok);
  RunBrowserDetection(record, registry_, prompt);
  EXPECT_EQ(record.BrowserChoice, o.choice);
  EXPECT_EQ(record.BrowserOptions.Option1Enabled, o.option1_enabled);
  EXPECT_EQ(record.BrowserOptions.Option2Enabled, o.option2_enabled);
  EXPECT_EQ(record.BrowserOptions.Option3Enabled, o.default_browser);
  EXPECT_EQ(record.DefaultBrowserCommand, o.default_browser ? Narrow(kDefaultBrowserCommand) : "");
  EXPECT_EQ(prompt.asked.size(), o.message ? 1u : 0u);
  // A failed EXPECT does not stop the test, so the list may still be empty here.
  if (o.message && !prompt.asked.empty()) {
    EXPECT_EQ(prompt.asked[0].title, "Fendrel");
    EXPECT_EQ(prompt.asked[0].text, kNoBrowserMessage);
  }
}

// The outcome hangs on the registry text: the tests put no program at this path or the next.
const Entry kNavigatorFound{Stored::Sz, "C:\\Program Files\\Netscape\\Program\\netscape.exe"};
const Entry kExplorerFound{Stored::Sz, "C:\\Program Files\\Internet Explorer\\iexplore.exe"};
const Entry kNotInstalled{Stored::NoKey, ""};

// A choice whose browser is missing moves to DEFAULT if a handler is registered, otherwise to the
// other browser: "NN" with only Explorer becomes "IE", and with a handler "DEFAULT". DEFAULT
// without a handler becomes "NN" when both are found. The message appears only when all three
// options are off.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, DetectionOutcomeTest,
    ::testing::Values(Outcome{"BothKeepNN", kNavigatorFound, kExplorerFound, false, "NN", "NN",
                              true, true, false},
                      Outcome{"BothKeepIE", kNavigatorFound, kExplorerFound, false, "IE", "IE",
                              true, true, false},
                      Outcome{"OnlyExplorer", kNotInstalled, kExplorerFound, false, "NN", "IE",
                              true, false, false},
                      Outcome{"OnlyNavigator", kNavigatorFound, kNotInstalled, false, "IE", "NN",
                              false, true, false},
                      Outcome{"Neither", kNotInstalled, kNotInstalled, false, "IE", "NN", false,
                              false, true},
                      Outcome{"ExplorerWithoutFolder",
                              kNotInstalled,
                              {Stored::Sz, "iexplore.exe"},
                              false,
                              "NN",
                              "IE",
                              false,
                              false,
                              true},
                      Outcome{"DefaultKept", kNavigatorFound, kExplorerFound, true, "DEFAULT",
                              "DEFAULT", true, true, false},
                      Outcome{"DefaultWithoutOneNN", kNavigatorFound, kExplorerFound, false,
                              "DEFAULT", "NN", true, true, false},
                      Outcome{"BothAndDefaultKeepNN", kNavigatorFound, kExplorerFound, true, "NN",
                              "NN", true, true, false},
                      Outcome{"ExplorerAndDefaultKeepIE", kNotInstalled, kExplorerFound, true, "IE",
                              "IE", true, false, false},
                      Outcome{"MissingNavigatorMovesToDefault", kNotInstalled, kExplorerFound, true,
                              "NN", "DEFAULT", true, false, false},
                      Outcome{"MissingExplorerMovesToDefault", kNavigatorFound, kNotInstalled, true,
                              "IE", "DEFAULT", false, true, false},
                      Outcome{"OnlyDefault", kNotInstalled, kNotInstalled, true, "NN", "DEFAULT",
                              false, false, false}),
    [](const ::testing::TestParamInfo<Outcome>& info) { return info.param.name; });

}  // namespace
}  // namespace fendrel::wintest
