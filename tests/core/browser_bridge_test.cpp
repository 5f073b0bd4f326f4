#include <gtest/gtest.h>

#include "ScriptedPrompt.h"
#include "app/ProgramRecord.h"
#include "browser/BrowserBridge.h"
#include "browser_fakes.h"

namespace fendrel {
namespace {

using test::FakePlatform;
using test::ScriptedPrompt;
using Lines = std::vector<std::string>;

const std::string kNavigator = "C:\\Program Files\\Netscape\\Program\\netscape.exe";
const std::string kTitle = "Microsoft Internet Explorer - Microsoft Internet Explorer";
const std::string kSearch = "http://www.example.com/search?q=hello+world&lang=en#top";

class BridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    record.NavigatorPath = kNavigator;
    record.PendingAddress = kSearch;
  }
  const Lines& Events() const { return fake.events->lines; }
  void Open(const std::string& choice, const std::string& address) {
    record.BrowserChoice = choice;
    record.PendingAddress = address;
    bridge.OpenAddress();
  }

  FakePlatform fake;
  ProgramRecord record;
  ScriptedPrompt prompt;
  BrowserBridge bridge{record, fake.platform, prompt};
};

TEST_F(BridgeTest, NavigatorAnsweringTheConversationGetsTheAddressAndNoProcessStarts) {
  fake.dde->answers_open = true;
  Open("NN", kSearch);
  EXPECT_EQ(Events(), (Lines{"dde end", "dde open NETSCAPE|WWW_OpenUrl", "dde request"}));
  EXPECT_EQ(fake.dde->items, Lines{"\"" + kSearch + "\",,0xFFFFFFFF,0x0"});
  EXPECT_EQ(fake.dde->timeouts[0], BrowserBridge::kDdeTimeout);
  EXPECT_TRUE(fake.starter->starts.empty());
  EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(BridgeTest, ConversationFailuresStartNavigatorWithTheAddressAsItsOneArgument) {
  const std::string address = "http://example.com/a b?q=\"quoted\" & more#x";
  struct Case {
    const char* what;
    bool open;
    bool request;
  };
  for (const Case& c : {Case{"nobody answers", false, true}, Case{"request fails", true, false}}) {
    SCOPED_TRACE(c.what);
    FakePlatform local;
    BrowserBridge local_bridge{record, local.platform, prompt};
    local.dde->answers_open = c.open;
    local.dde->answers_request = c.request;
    record.BrowserChoice = "NN";
    record.PendingAddress = address;
    local_bridge.OpenAddress();
    ASSERT_EQ(local.starter->starts.size(), 1u);
    EXPECT_EQ(local.starter->starts[0].program, kNavigator);
    EXPECT_EQ(local.starter->starts[0].arguments, Lines{address});
    EXPECT_EQ(local.events->lines.back(), "start " + kNavigator);
  }
  EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(BridgeTest, DoubleQuoteInsideTheAddressGoesIntoTheItemUnchanged) {
  fake.dde->answers_open = true;
  Open("NN", "http://x.org/?q=\"a\",b");
  EXPECT_EQ(fake.dde->items, Lines{"\"http://x.org/?q=\"a\",b\",,0xFFFFFFFF,0x0"});
}

TEST_F(BridgeTest, NavigatorTakes238CharactersAndRefuses239) {
  const std::string prefix = "http://example.com/?q=";
  const std::string at_limit = prefix + std::string(238 - prefix.size(), 'a');
  Open("NN", at_limit);
  ASSERT_EQ(fake.starter->starts.size(), 1u);
  EXPECT_EQ(fake.starter->starts[0].arguments, Lines{at_limit});
  EXPECT_TRUE(prompt.shown.empty());

  fake.events->lines.clear();
  Open("NN", at_limit + "a");
  EXPECT_TRUE(Events().empty()) << "nothing may be opened, not even the conversation ended";
  EXPECT_EQ(fake.starter->starts.size(), 1u);
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_EQ(prompt.shown[0].text, "Message too Long for Netscape to handle");
  EXPECT_EQ(prompt.shown[0].title, "Fendrel");
  EXPECT_EQ(prompt.shown[0].icon, UserPrompt::Icon::Critical);
  EXPECT_EQ(prompt.shown[0].buttons, UserPrompt::Buttons::Ok);
}

TEST_F(BridgeTest, LimitCountsCharactersNotBytes) {
  // 238 characters, 2 bytes each.
  std::string umlauts;
  for (int i = 0; i < 238; ++i) umlauts += "\xC3\xBC";
  Open("NN", umlauts);
  EXPECT_TRUE(prompt.shown.empty());
  EXPECT_EQ(fake.starter->starts.size(), 1u);
}

TEST_F(BridgeTest, NoNavigatorPathOpensNothingSilently) {
  record.NavigatorPath.clear();
  Open("NN", kSearch);
  Open("NN", std::string(300, 'a'));
  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(BridgeTest, OnlyExactChoicesOpenABrowser) {
  record.NavigatorPath = kNavigator;
  for (const char* choice : {"", "ie", "nn", "Ie", "IE ", "XX"}) {
    Open(choice, kSearch);
  }
  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(BridgeTest, NavigatorThatCannotBeStartedIsNamedInAMessage) {
  fake.starter->succeeds = false;
  Open("NN", kSearch);
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_NE(prompt.shown[0].text.find("Netscape Navigator"), std::string::npos);
  EXPECT_NE(prompt.shown[0].text.find(kNavigator), std::string::npos);
  EXPECT_NE(prompt.shown[0].text.find("No such file or directory"), std::string::npos);
  EXPECT_EQ(prompt.shown[0].icon, UserPrompt::Icon::Critical);
  EXPECT_EQ(prompt.shown[0].title, "Fendrel");
  // And the next hand-off still works.
  fake.starter->succeeds = true;
  Open("NN", kSearch);
  EXPECT_EQ(fake.starter->starts.size(), 2u);
  EXPECT_EQ(prompt.shown.size(), 1u);
}

TEST_F(BridgeTest, AddressThatLooksLikeAnOptionIsRefusedOnBothRoads) {
  fake.dde->answers_open = true;
  for (const char* choice : {"NN", "IE"}) {
    SCOPED_TRACE(choice);
    prompt.shown.clear();
    Open(choice, "--user-data-dir=/tmp/x http://evil.example/");
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_NE(prompt.shown[0].text.find("begins with \"-\""), std::string::npos);
    EXPECT_NE(prompt.shown[0].text.find("--user-data-dir=/tmp/x"), std::string::npos);
    EXPECT_EQ(prompt.shown[0].icon, UserPrompt::Icon::Critical);
  }
  EXPECT_TRUE(Events().empty());
  // A dash further in is ordinary.
  Open("NN", "http://a-b.example/-x");
  EXPECT_EQ(fake.dde->items.size(), 1u);
}

TEST_F(BridgeTest, ExplorerReusesItsObjectWhileItsWindowIsOpenAndRenewsItAfter) {
  Open("IE", "http://one.example/");
  EXPECT_EQ(Events(), (Lines{"find IEFrame", "create InternetExplorer.Application",
                             "#1 Visible=true", "#1 Navigate http://one.example/"}));

  fake.windows->explorer_window_open = true;
  fake.events->lines.clear();
  Open("IE", "http://two.example/");
  EXPECT_EQ(Events(), (Lines{"find IEFrame", "activate " + kTitle, "messages", "#1 Visible=true",
                             "#1 Navigate http://two.example/"}));

  fake.windows->explorer_window_open = false;
  fake.events->lines.clear();
  Open("IE", "http://three.example/");
  EXPECT_EQ(Events(), (Lines{"find IEFrame", "create InternetExplorer.Application", "#1 released",
                             "#2 Visible=true", "#2 Navigate http://three.example/"}));
  EXPECT_TRUE(prompt.shown.empty());

  fake.events->lines.clear();
  bridge.Release();
  EXPECT_EQ(Events(), (Lines{"#2 released", "dde end"}));
  EXPECT_EQ(record.ExplorerObject, nullptr);
}

TEST_F(BridgeTest, ExplorerWindowOpenedByHandGetsAnObjectOfOurOwn) {
  fake.windows->explorer_window_open = true;
  Open("IE", kSearch);
  EXPECT_EQ(Events(), (Lines{"find IEFrame", "activate " + kTitle, "messages",
                             "create InternetExplorer.Application", "#1 Visible=true",
                             "#1 Navigate " + kSearch}));
}

TEST_F(BridgeTest, HeldObjectWhoseWindowWasClosedIsRenewedOnce) {
  Open("IE", "http://one.example/");
  // The user closed our window but another Explorer window stays open.
  fake.windows->explorer_window_open = true;
  fake.automation->behaviour->refusing_navigate = {1};
  fake.events->lines.clear();
  Open("IE", "http://two.example/");
  EXPECT_EQ(Events(),
            (Lines{"find IEFrame", "activate " + kTitle, "messages", "#1 Visible=true",
                   "#1 Navigate http://two.example/", "create InternetExplorer.Application",
                   "#1 released", "#2 Visible=true", "#2 Navigate http://two.example/"}));
  EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(BridgeTest, ExplorerFailuresEndInAMessageAndTheProgramGoesOn) {
  fake.automation->can_create = false;
  Open("IE", kSearch);
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_NE(prompt.shown[0].text.find("Internet Explorer"), std::string::npos);
  EXPECT_NE(prompt.shown[0].text.find("Class not registered"), std::string::npos);
  EXPECT_EQ(record.ExplorerObject, nullptr);

  fake.automation->can_create = true;
  fake.automation->behaviour->refusing_navigate = {2};
  Open("IE", kSearch);
  ASSERT_EQ(prompt.shown.size(), 2u);
  EXPECT_NE(prompt.shown[1].text.find("Internet Explorer"), std::string::npos);
  EXPECT_NE(prompt.shown[1].text.find("disconnected"), std::string::npos);
  EXPECT_EQ(fake.automation->prog_ids.size(), 2u) << "a fresh object is not retried";

  fake.automation->behaviour->objects_refuse_visible = true;
  fake.events->lines.clear();
  Open("IE", kSearch);
  EXPECT_EQ(prompt.shown.size(), 3u);
  EXPECT_FALSE(fake.events->Has("#3 Navigate " + kSearch)) << "Navigate follows Visible only";
}

TEST_F(BridgeTest, ExplorerNavigatesTheAddressItWasGivenWhenMessagesRunAnotherAction) {
  Open("IE", "http://first.example/");
  fake.windows->explorer_window_open = true;
  fake.windows->on_messages = [&] {
    fake.windows->on_messages = nullptr;
    record.PendingAddress = "http://second.example/";
    bridge.OpenAddress();
  };
  Open("IE", "http://one-more.example/");
  EXPECT_TRUE(fake.events->Has("#1 Navigate http://second.example/"));
  EXPECT_TRUE(fake.events->Has("#1 Navigate http://one-more.example/"));
}

}  // namespace
}  // namespace fendrel
