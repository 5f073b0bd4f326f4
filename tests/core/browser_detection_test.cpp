/*
 * Checks how the browsers found in the registry turn into the program's state: paths and command
 * go into the record, the three option flags and the browser choice follow from them, and a
 * message appears when nothing can open an address. The table tests build a new registry, record
 * and prompt for each case, set BrowserChoice as if it came from the settings file, run the
 * detection and compare the whole outcome. DetectBrowsers takes no prompt and serves where the
 * record alone matters; RunBrowserDetection is used where the message counts too.
 */
#include <gtest/gtest.h>

#include "tests/support/ScriptedPrompt.h"
#include "app/ProgramRecord.h"
#include "browser/AppPaths.h"
#include "browser/BrowserDetection.h"
#include "browser_fakes.h"

namespace fendrel {
namespace {

using namespace std::string_literals;
using test::FakeRegistry;
using test::FakeValue;
using testing::ScriptedPrompt;

const std::string kNavigator = "C:\\Program Files\\Netscape\\Communicator\\Program\\netscape.exe";
const std::string kExplorerDirectory = "C:\\Program Files\\Internet Explorer\\";
const std::string kExplorer = kExplorerDirectory + "iexplore.exe";

// Adds the terminator that a stored registry string normally ends with.
FakeValue Plain(const std::string& text) { return {platform::kRegSz, text + '\0'}; }

struct Installed {
  std::optional<FakeValue> navigator;  // nullopt: key missing
  std::optional<FakeValue> explorer;
};

FakeRegistry RegistryWith(const Installed& installed) {
  FakeRegistry registry;
  // A missing browser leaves its key out altogether. Storing nullopt would mean a key without a
  // default value, which the reader answers with its marker, and a marker counts as a found
  // browser.
  if (installed.navigator) registry.keys[kNavigatorKey] = installed.navigator;
  if (installed.explorer) registry.keys[kExplorerKey] = installed.explorer;
  return registry;
}

struct Row {
  bool navigator;
  bool explorer;
  bool option1_enabled;
  bool option2_enabled;
  const char* choice;  // nullptr: as read from the settings file
  bool message;
};

// No http command is stored in this table, so option 3 stays off throughout.
TEST(DetectBrowsers, EveryRowOfTheOutcomeTable) {
  const Row rows[] = {
      {true, true, true, true, nullptr, false},
      {false, true, true, false, "IE", false},
      {true, false, false, true, "NN", false},
      {false, false, false, false, "NN", true},
  };
  for (const Row& row : rows) {
    // Both choices are tried because a row with one browser must overrule the file, while the row
    // with two must leave it alone.
    for (const char* from_file : {"IE", "NN"}) {
      SCOPED_TRACE(::testing::Message() << "navigator " << row.navigator << ", explorer "
                                        << row.explorer << ", file says " << from_file);
      FakeRegistry registry =
          RegistryWith({row.navigator ? std::optional(Plain(kNavigator)) : std::nullopt,
                        row.explorer ? std::optional(Plain(kExplorer)) : std::nullopt});
      ProgramRecord record;
      record.BrowserChoice = from_file;
      ScriptedPrompt prompt;
      if (row.message) prompt.Queue(UserPrompt::Answer::Ok);

      RunBrowserDetection(record, registry, prompt);

      EXPECT_EQ(record.BrowserOptions.Option1Enabled, row.option1_enabled);
      EXPECT_EQ(record.BrowserOptions.Option2Enabled, row.option2_enabled);
      EXPECT_FALSE(record.BrowserOptions.Option3Enabled);
      EXPECT_EQ(record.BrowserChoice, row.choice ? row.choice : from_file);
      // The Navigator path is stored without its terminator, but the Explorer path on the next
      // line keeps it.
      EXPECT_EQ(record.NavigatorPath, row.navigator ? kNavigator : "");
      EXPECT_EQ(record.ExplorerPath, row.explorer ? kExplorer + '\0' : "");
      EXPECT_EQ(record.ExplorerDir, row.explorer ? kExplorerDirectory : "");
      EXPECT_EQ(NoBrowserFound(record), row.message);
      ASSERT_EQ(prompt.asked.size(), row.message ? 1u : 0u);
      if (row.message) {
        EXPECT_EQ(prompt.asked[0].text,
                  "Both Netscape Navigator\rand Internet Explorer are\rnot found on your "
                  "computer\r\rFendrel will not function !");
        EXPECT_EQ(prompt.asked[0].title, "Fendrel");
        EXPECT_EQ(prompt.asked[0].icon, UserPrompt::Icon::Critical);
        EXPECT_EQ(prompt.asked[0].buttons, UserPrompt::Buttons::Ok);
      }
    }
  }
}

// With the program the system opens web addresses with. A choice whose
// browser is missing moves to the default browser while there is one; the
// box comes only when nothing at all can open an address.
TEST(DetectBrowsers, EveryOutcomeWithAndWithoutADefaultBrowser) {
  const std::string command = "\"C:\\Program Files\\Web\\browser.exe\" \"%1\"";
  struct Outcome {
    bool navigator, explorer, default_browser;
    bool option1_enabled, option2_enabled, option3_enabled;
    bool message;
    // The choice at the end, for a file holding NN, IE, DEFAULT and XX.
    const char* nn;
    const char* ie;
    const char* default_choice;
    const char* other;
  };
  // In the third row Navigator is missing: "NN" and the unknown "XX" move to "DEFAULT", while "IE"
  // stays. Without a default browser, as in the fourth row, they move to the browser that is left.
  // With both browsers present "XX" is kept, and "DEFAULT" without a default browser falls back to
  // "NN".
  const Outcome outcomes[] = {
      {true, true, true, true, true, true, false, "NN", "IE", "DEFAULT", "XX"},
      {true, true, false, true, true, false, false, "NN", "IE", "NN", "XX"},
      {false, true, true, true, false, true, false, "DEFAULT", "IE", "DEFAULT", "DEFAULT"},
      {false, true, false, true, false, false, false, "IE", "IE", "IE", "IE"},
      {true, false, true, false, true, true, false, "NN", "DEFAULT", "DEFAULT", "DEFAULT"},
      {true, false, false, false, true, false, false, "NN", "NN", "NN", "NN"},
      {false, false, true, false, false, true, false, "DEFAULT", "DEFAULT", "DEFAULT", "DEFAULT"},
      {false, false, false, false, false, false, true, "NN", "NN", "NN", "NN"},
  };
  for (const Outcome& o : outcomes) {
    // Pairs what the settings file held with what must be in the record after detection.
    const std::pair<const char*, const char*> choices[] = {
        {"NN", o.nn}, {"IE", o.ie}, {"DEFAULT", o.default_choice}, {"XX", o.other}};
    for (const auto& [from_file, choice] : choices) {
      SCOPED_TRACE(::testing::Message()
                   << "navigator " << o.navigator << ", explorer " << o.explorer << ", default "
                   << o.default_browser << ", file says " << from_file);
      FakeRegistry registry =
          RegistryWith({o.navigator ? std::optional(Plain(kNavigator)) : std::nullopt,
                        o.explorer ? std::optional(Plain(kExplorer)) : std::nullopt});
      // Left out when there is no default browser, so the lookup meets a missing key and gives
      // empty text.
      if (o.default_browser) registry.keys[test::kHttpCommandKey] = Plain(command);
      ProgramRecord record;
      record.BrowserChoice = from_file;
      ScriptedPrompt prompt;
      if (o.message) prompt.Queue(UserPrompt::Answer::Ok);

      RunBrowserDetection(record, registry, prompt);

      EXPECT_EQ(record.BrowserChoice, choice);
      EXPECT_EQ(record.BrowserOptions.Option1Enabled, o.option1_enabled);
      EXPECT_EQ(record.BrowserOptions.Option2Enabled, o.option2_enabled);
      EXPECT_EQ(record.BrowserOptions.Option3Enabled, o.option3_enabled);
      EXPECT_EQ(record.DefaultBrowserCommand, o.default_browser ? command : "");
      // NoBrowserFound must agree with the message box: true in the last row alone, where all
      // three options are off.
      EXPECT_EQ(NoBrowserFound(record), o.message);
      ASSERT_EQ(prompt.asked.size(), o.message ? 1u : 0u);
      if (o.message) {
        EXPECT_EQ(prompt.asked[0].text, kNoBrowserMessage);
      }
    }
  }
}

// Explorer's entry without a folder counts as no Explorer: the default browser
// takes the choice, and nothing is said.
TEST(DetectBrowsers, BareExplorerFileNameWithADefaultBrowserMovesToIt) {
  FakeRegistry registry = RegistryWith({std::nullopt, Plain("iexplore.exe")});
  registry.keys[test::kHttpCommandKey] = Plain("winebrowser.exe \"%1\"");
  ProgramRecord record;
  record.BrowserChoice = "IE";
  ScriptedPrompt prompt;
  RunBrowserDetection(record, registry, prompt);
  EXPECT_FALSE(record.BrowserOptions.Option1Enabled);
  EXPECT_FALSE(record.BrowserOptions.Option2Enabled);
  EXPECT_TRUE(record.BrowserOptions.Option3Enabled);
  EXPECT_EQ(record.BrowserChoice, "DEFAULT");
  EXPECT_TRUE(prompt.asked.empty());
}

struct ExplorerCase {
  const char* what;
  std::string value;  // stored as a plain string with terminator
  std::string dir;
};

// The folder is what remains after cutting 13 bytes from the end: 12 for "iexplore.exe" and one
// for the terminator. "C:\iexplore.exe" has 16 bytes with its terminator and leaves the 3 of
// "C:\". "ie.exe" has 7, fewer than the cut, and gives an empty folder.
TEST(DetectBrowsers, ExplorerDirIsThePathWithoutFileNameAndTerminator) {
  const ExplorerCase cases[] = {
      {"full path", kExplorer, kExplorerDirectory}, {"bare file name", "iexplore.exe", ""},
      {"shorter than the file name", "ie.exe", ""}, {"empty string", "", ""},
      {"root folder", "C:\\iexplore.exe", "C:\\"},
  };
  for (const ExplorerCase& c : cases) {
    SCOPED_TRACE(c.what);
    FakeRegistry registry = RegistryWith({Plain(kNavigator), Plain(c.value)});
    ProgramRecord record;
    record.BrowserChoice = "NN";
    DetectBrowsers(record, registry);
    EXPECT_EQ(record.ExplorerDir, c.dir);
  }
}

TEST(DetectBrowsers, BareExplorerFileNameWithoutNavigatorDisablesBothAndWarns) {
  FakeRegistry registry = RegistryWith({std::nullopt, Plain("iexplore.exe")});
  ProgramRecord record;
  record.BrowserChoice = "NN";
  ScriptedPrompt prompt;
  prompt.Queue(UserPrompt::Answer::Ok);
  RunBrowserDetection(record, registry, prompt);
  EXPECT_FALSE(record.BrowserOptions.Option1Enabled);
  EXPECT_FALSE(record.BrowserOptions.Option2Enabled);
  // The path is kept as it was read. It is the empty folder that makes Explorer count as missing,
  // so a filled ExplorerPath does not prove that Explorer can be used.
  EXPECT_EQ(record.ExplorerPath, std::string("iexplore.exe") + '\0');
  EXPECT_EQ(prompt.asked.size(), 1u);
}

TEST(DetectBrowsers, ValuesThatAreNoPlainStringCountAsFound) {
  FakeRegistry registry =
      RegistryWith({FakeValue{platform::kRegExpandSz, "%ProgramFiles%\\nn.exe"s + '\0'},
                    FakeValue{platform::kRegExpandSz, "%ProgramFiles%\\iexplore.exe"s + '\0'}});
  ProgramRecord record;
  record.BrowserChoice = "IE";
  ScriptedPrompt prompt;
  RunBrowserDetection(record, registry, prompt);
  // The marker is cut like a path: Navigator loses the last of its 14 characters as if it were a
  // terminator.
  EXPECT_EQ(record.NavigatorPath, "--Not String-");
  EXPECT_EQ(record.ExplorerPath, "--Not String--");
  // For Explorer 13 of the 14 characters are cut, which leaves one dash. The folder is therefore
  // not empty, and Explorer counts as found.
  EXPECT_EQ(record.ExplorerDir, "-");
  EXPECT_TRUE(record.BrowserOptions.Option1Enabled);
  EXPECT_TRUE(record.BrowserOptions.Option2Enabled);
  EXPECT_EQ(record.BrowserChoice, "IE");
  EXPECT_TRUE(prompt.asked.empty());
}

TEST(DetectBrowsers, NavigatorPathKeepsBlanksAndNonAsciiBytes) {
  const std::string path = "D:\\Programme\\Netscape Kommunikator \xC3\xBC\\netscape.exe";
  FakeRegistry registry = RegistryWith({Plain(path), std::nullopt});
  // BrowserChoice is left unset, so the "NN" below comes from the detection, which found Navigator
  // alone.
  ProgramRecord record;
  DetectBrowsers(record, registry);
  EXPECT_EQ(record.NavigatorPath, path);
  EXPECT_EQ(record.BrowserChoice, "NN");
}

}  // namespace
}  // namespace fendrel
