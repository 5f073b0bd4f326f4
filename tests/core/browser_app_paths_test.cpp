/*
 * Checks the registry lookups for the browsers' App Paths entries and for the http open command
 * against a fake registry. A test fills registry.keys, calls a lookup and compares the returned
 * text; where the way of reading matters it also looks at the fake's log of opened keys, buffer
 * sizes and closes. The App Paths reader keeps the terminator in its result and answers a marker
 * for values it does not take, while the default browser lookup drops the terminator and answers
 * empty text.
 */
#include <gtest/gtest.h>

#include "browser/AppPaths.h"
#include "browser_fakes.h"

namespace fendrel {
namespace {

using platform::RegistryHive;
using test::FakeRegistry;
using test::FakeValue;

const std::string kKey = kNavigatorKey;
const std::string kMarker = "--Not String--";

std::string Read(FakeRegistry& registry) {
  return ReadAppPath(registry, RegistryHive::LocalMachine, kKey, "");
}

struct ValueCase {
  const char* what;
  // nullopt stands for a key that exists without a default value. A key that cannot be opened is
  // one left out of the map.
  std::optional<FakeValue> value;
  std::string expected;
};

TEST(ReadAppPath, GivesPlainStringsWithTerminatorAndMarksEverythingElse) {
  const std::string path = "C:\\Program Files\\Netscape\\Program\\netscape.exe";
  const std::string longest = std::string(255, 'x') + '\0';  // 256 bytes, terminator included
  // One byte more than the 256-byte buffer, so the marker is due and not a path cut short.
  const std::string too_long = std::string(256, 'x') + '\0';
  const std::vector<ValueCase> cases = {
      {"plain string", FakeValue{platform::kRegSz, path + '\0'}, path + '\0'},
      {"expandable string", FakeValue{platform::kRegExpandSz, path + '\0'}, kMarker},
      {"binary value", FakeValue{3, path}, kMarker},
      {"256 bytes with terminator", FakeValue{platform::kRegSz, longest}, longest},
      {"257 bytes with terminator", FakeValue{platform::kRegSz, too_long}, kMarker},
      {"no default value", std::nullopt, kMarker},
      {"empty string", FakeValue{platform::kRegSz, std::string(1, '\0')}, std::string(1, '\0')},
      {"string stored without terminator", FakeValue{platform::kRegSz, path}, path + '\0'},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.what);
    FakeRegistry registry;
    registry.keys[kKey] = c.value;
    EXPECT_EQ(Read(registry), c.expected);
    // A single read into a fixed buffer: the size is not asked for first. The key must be closed
    // once even when its value is refused.
    ASSERT_EQ(registry.log->buffer_sizes.size(), 1u);
    EXPECT_EQ(registry.log->buffer_sizes[0], 256u);
    EXPECT_EQ(registry.log->closes, 1);
  }
}

// The 256 bytes are counted as read; the text comes back in UTF-8, longer.
TEST(ReadAppPath, SizeRuleHoldsForTheBytesReadAndTheTextIsConverted) {
  // The byte FC is a u-umlaut in Latin-1 and turns into the two bytes C3 BC in UTF-8.
  const std::string umlaut_folder = "C:\\Programme\\Netscape \xFC\\netscape.exe";
  struct Case {
    std::string stored;
    std::string expected;
  };
  const Case cases[] = {
      {umlaut_folder + '\0',
       "C:\\Programme\\Netscape \xC3\xBC\\netscape.exe" + std::string(1, '\0')},
      {std::string(255, '\xFC') + '\0',
       [] {
         std::string text;
         // 255 stored bytes grow to 510, so with the terminator 511 bytes come back although the
         // read was limited to 256.
         for (int i = 0; i < 255; ++i) text += "\xC3\xBC";
         return text + '\0';
       }()},
      {std::string(256, '\xFC') + '\0', kMarker},
  };
  for (const Case& c : cases) {
    FakeRegistry registry;
    registry.latin1 = true;
    registry.keys[kKey] = FakeValue{platform::kRegSz, c.stored};
    EXPECT_EQ(Read(registry), c.expected);
  }
}

// Unlike a key without a default value, a missing key gives empty text and not the marker, and no
// read is tried.
TEST(ReadAppPath, KeyThatCannotBeOpenedGivesEmptyText) {
  FakeRegistry registry;
  EXPECT_EQ(Read(registry), "");
  EXPECT_TRUE(registry.log->buffer_sizes.empty());
}

TEST(ReadAppPath, FindersReadTheDefaultValueOfTheirOwnKey) {
  FakeRegistry registry;
  // The length 4 keeps the terminator; built from the literal alone, the string would end after
  // "nav".
  registry.keys[kNavigatorKey] = FakeValue{platform::kRegSz, std::string("nav\0", 4)};
  registry.keys[kExplorerKey] = FakeValue{platform::kRegSz, std::string("iex\0", 4)};
  EXPECT_EQ(FindNavigator(registry), std::string("nav\0", 4));
  EXPECT_EQ(FindExplorer(registry), std::string("iex\0", 4));
  EXPECT_EQ(registry.log->opened,
            (std::vector<std::string>{
                "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\netscape.exe",
                "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\iexplore.exe"}));
}

// The default browser: the http scheme's open command under HKEY_CLASSES_ROOT,
// read whole whatever its length, without its terminator.
TEST(FindDefaultBrowser, ReadsTheOpenCommandOfTheHttpScheme) {
  const std::string command = "\"C:\\Program Files\\Web\\browser.exe\" -osint -url \"%1\"";
  // Over 600 bytes, far past the 256 at which the App Paths reader gives up.
  const std::string long_command = "\"C:\\" + std::string(600, 'x') + "\\b.exe\" \"%1\"";
  const std::vector<ValueCase> cases = {
      {"plain string", FakeValue{platform::kRegSz, command + '\0'}, command},
      {"expandable string", FakeValue{platform::kRegExpandSz, command + '\0'}, command},
      {"longer than a path", FakeValue{platform::kRegSz, long_command + '\0'}, long_command},
      {"stored without terminator", FakeValue{platform::kRegSz, command}, command},
      {"binary value", FakeValue{3, command}, ""},
      {"no default value", std::nullopt, ""},
      {"empty string", FakeValue{platform::kRegSz, std::string(1, '\0')}, ""},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.what);
    FakeRegistry registry;
    registry.keys[test::kHttpCommandKey] = c.value;
    EXPECT_EQ(FindDefaultBrowser(registry), c.expected);
    // Comparing whole lists also proves that no second key or hive was tried.
    EXPECT_EQ(registry.log->opened, std::vector<std::string>{test::kHttpCommandKey});
    EXPECT_EQ(registry.log->hives, std::vector<RegistryHive>{RegistryHive::ClassesRoot});
    EXPECT_EQ(registry.log->closes, 1);
  }
  // A missing key gives the same empty text as a value of the wrong type.
  FakeRegistry without;
  EXPECT_EQ(FindDefaultBrowser(without), "");
}

}  // namespace
}  // namespace fendrel
