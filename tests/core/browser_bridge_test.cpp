/*
 * Checks how BrowserBridge::OpenAddress hands record.PendingAddress to the browser named in
 * record.BrowserChoice: "NN" by a DDE conversation with the command line as fallback, "IE" by an
 * automation object held in record.ExplorerObject, "DEFAULT" through the system. The fakes write
 * into one shared event log, so tests can compare the order of steps across DDE, windows, objects
 * and program starts; separate lists keep arguments and deadlines. Flags on the fakes decide which
 * step fails. Tests that expect a message box queue its answer before the call. After Release the
 * bridge opens nothing more.
 */
#include <gtest/gtest.h>

#include "tests/support/ScriptedPrompt.h"
#include "app/ProgramRecord.h"
#include "browser/BrowserBridge.h"
#include "browser_fakes.h"

namespace fendrel {
namespace {

using test::FakePlatform;
using testing::ScriptedPrompt;
using Lines = std::vector<std::string>;

const std::string kNavigator = "C:\\Program Files\\Netscape\\Program\\netscape.exe";
const std::string kTitle = "Microsoft Internet Explorer - Microsoft Internet Explorer";
// The query holds ?, +, &, = and #, so an address that is re-encoded or cut on its way to a
// browser fails the comparisons.
const std::string kSearch = "http://www.example.com/search?q=hello+world&lang=en#top";
const std::string kDefaultCommand = "\"C:\\Program Files\\Web\\browser.exe\" \"%1\"";

// Starts with a Navigator path and a default browser command in the record, so both routes are
// open; a test takes a browser away by clearing its field.
class BridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    record.NavigatorPath = kNavigator;
    record.DefaultBrowserCommand = kDefaultCommand;
    record.PendingAddress = kSearch;
  }
  const Lines& Events() const { return fake.events->lines; }
  void Open(const std::string& choice, const std::string& address) {
    // The bridge looks at the record when OpenAddress runs, not when it is built, so choice and
    // address must be in place before the call.
    record.BrowserChoice = choice;
    record.PendingAddress = address;
    bridge.OpenAddress();
  }

  FakePlatform fake;
  ProgramRecord record;
  ScriptedPrompt prompt;
  // Declared last because it is built from the three members above. Members are destroyed in
  // reverse order, so the bridge goes before the record, the fakes and the prompt it works with.
  BrowserBridge bridge{record, fake.platform, prompt};
};

TEST_F(BridgeTest, NavigatorAnsweringTheConversationGetsTheAddressAndNoProcessStarts) {
  fake.dde->answers_open = true;
  Open("NN", kSearch);
  // An earlier conversation is ended before a new one is opened, even on the first call, when none
  // was started yet.
  EXPECT_EQ(Events(), (Lines{"dde end", "dde open NETSCAPE|WWW_OpenUrl", "dde request"}));
  EXPECT_EQ(fake.dde->items, Lines{"\"" + kSearch + "\",,0xFFFFFFFF,0x0"});
  EXPECT_TRUE(fake.starter->starts.empty());
  EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(BridgeTest, OneDeadlineBoundsTheWholeConversation) {
  fake.dde->answers_open = true;
  // The conversation opens but the request fails, which takes the bridge through all its timed
  // steps and then on to the command line.
  fake.dde->answers_request = false;
  const auto before = platform::DdeClient::Clock::now();
  Open("NN", kSearch);
  const auto after = platform::DdeClient::Clock::now();
  ASSERT_EQ(fake.dde->deadlines.size(), 3u);  // end, open, request
  // The three steps must share one point in time. A new timeout for each step would let the whole
  // wait grow to three times kDdeTimeout.
  for (const auto& deadline : fake.dde->deadlines) {
    EXPECT_EQ(deadline, fake.dde->deadlines[0]);
  }
  // The clock readings around the call enclose the moment the deadline was set, so the check holds
  // on a slow machine too.
  EXPECT_GE(fake.dde->deadlines[0], before + BrowserBridge::kDdeTimeout);
  EXPECT_LE(fake.dde->deadlines[0], after + BrowserBridge::kDdeTimeout);
  EXPECT_EQ(fake.starter->starts.size(), 1u);
}

// Whether the item fits is settled before a conversation is opened. The open would have been
// answered here, yet the log shows just the ending of the old conversation and then the program
// start.
TEST_F(BridgeTest, ItemThatCannotBeSentOpensNoConversation) {
  fake.dde->answers_open = true;
  fake.dde->item_fits = false;
  Open("NN", kSearch);
  EXPECT_EQ(Events(), (Lines{"dde end", "start " + kNavigator}));
  ASSERT_EQ(fake.starter->starts.size(), 1u);
  EXPECT_EQ(fake.starter->starts[0].arguments, Lines{kSearch});
  EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(BridgeTest, ConversationFailuresStartNavigatorWithTheAddressAsItsOneArgument) {
  // Blanks, quotes, & and # must all reach the program inside one argument: the bridge neither
  // splits nor quotes the address itself.
  const std::string address = "http://example.com/a b?q=\"quoted\" & more#x";
  struct Case {
    const char* what;
    bool open;
    bool request;
  };
  for (const Case& c : {Case{"nobody answers", false, true}, Case{"request fails", true, false}}) {
    SCOPED_TRACE(c.what);
    // A new platform per case starts the counts and the log at zero. The prompt is shared, so the
    // check after the loop covers both cases.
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
    // The start has to be the last event, after the conversation was tried.
    EXPECT_EQ(local.events->lines.back(), "start " + kNavigator);
  }
  EXPECT_TRUE(prompt.asked.empty());
}

// Quotes within the address are not escaped or doubled. The item puts one more pair around the
// whole address, as it does for an address without quotes.
TEST_F(BridgeTest, DoubleQuoteInsideTheAddressGoesIntoTheItemUnchanged) {
  fake.dde->answers_open = true;
  Open("NN", "http://x.org/?q=\"a\",b");
  EXPECT_EQ(fake.dde->items, Lines{"\"http://x.org/?q=\"a\",b\",,0xFFFFFFFF,0x0"});
}

TEST_F(BridgeTest, NavigatorTakes238CharactersAndRefuses239) {
  const std::string prefix = "http://example.com/?q=";
  // The prefix has 22 characters, so 216 times "a" fill the address up to exactly 238.
  const std::string at_limit = prefix + std::string(238 - prefix.size(), 'a');
  Open("NN", at_limit);
  ASSERT_EQ(fake.starter->starts.size(), 1u);
  EXPECT_EQ(fake.starter->starts[0].arguments, Lines{at_limit});
  EXPECT_TRUE(prompt.asked.empty());

  // The log is emptied but the list of starts is not, so one start below still means the one from
  // the address at the limit.
  fake.events->lines.clear();
  prompt.Queue(UserPrompt::Answer::Ok);
  // At 239 characters the length check comes before any DDE step: not even "dde end" may be
  // logged.
  Open("NN", at_limit + "a");
  EXPECT_TRUE(Events().empty()) << "nothing may be opened, not even the conversation ended";
  EXPECT_EQ(fake.starter->starts.size(), 1u);
  ASSERT_EQ(prompt.asked.size(), 1u);
  EXPECT_EQ(prompt.asked[0].text, "Message too Long for Netscape to handle");
  EXPECT_EQ(prompt.asked[0].title, "Fendrel");
  EXPECT_EQ(prompt.asked[0].icon, UserPrompt::Icon::Critical);
  EXPECT_EQ(prompt.asked[0].buttons, UserPrompt::Buttons::Ok);
}

TEST_F(BridgeTest, LimitCountsCharactersNotBytes) {
  // 238 characters, 2 bytes each.
  std::string umlauts;
  for (int i = 0; i < 238; ++i) umlauts += "\xC3\xBC";
  // These are 476 bytes. A limit counted in bytes would already refuse the address after 119 of
  // its characters.
  Open("NN", umlauts);
  EXPECT_TRUE(prompt.asked.empty());
  EXPECT_EQ(fake.starter->starts.size(), 1u);
}

TEST_F(BridgeTest, NoNavigatorPathOpensNothingSilently) {
  record.NavigatorPath.clear();
  Open("NN", kSearch);
  // 300 characters are over Navigator's limit, yet no message is due: the missing path is noticed
  // before the length is looked at.
  Open("NN", std::string(300, 'a'));
  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(BridgeTest, OnlyExactChoicesOpenABrowser) {
  record.NavigatorPath = kNavigator;
  // The comparison is case sensitive and trims nothing, so "IE " and "default" are unknown
  // choices. Path and command are both set, which leaves the choice as the reason that nothing
  // opens.
  for (const char* choice : {"", "ie", "nn", "Ie", "IE ", "XX", "default", "Default", "DEFAULT "}) {
    Open(choice, kSearch);
  }
  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(BridgeTest, NavigatorThatCannotBeStartedIsNamedInAMessage) {
  // With no answer to the conversation the bridge goes to the command line, and there the start
  // fails as well. The message has to name the browser, its path and the system's reason.
  fake.starter->succeeds = false;
  prompt.Queue(UserPrompt::Answer::Ok);
  Open("NN", kSearch);
  ASSERT_EQ(prompt.asked.size(), 1u);
  EXPECT_NE(prompt.asked[0].text.find("Netscape Navigator"), std::string::npos);
  EXPECT_NE(prompt.asked[0].text.find(kNavigator), std::string::npos);
  EXPECT_NE(prompt.asked[0].text.find("No such file or directory"), std::string::npos);
  EXPECT_EQ(prompt.asked[0].icon, UserPrompt::Icon::Critical);
  EXPECT_EQ(prompt.asked[0].title, "Fendrel");
  // And the next hand-off still works.
  fake.starter->succeeds = true;
  Open("NN", kSearch);
  // The fake lists the failed attempt too: one failed start and one that worked. The count of
  // messages stays at one.
  EXPECT_EQ(fake.starter->starts.size(), 2u);
  EXPECT_EQ(prompt.asked.size(), 1u);
}

TEST_F(BridgeTest, DefaultBrowserGetsTheAddressThroughTheSystemAndNothingElse) {
  // Longer than Navigator takes: that limit is Navigator's own.
  const std::string longer = kSearch + "&more=" + std::string(300, 'x');
  for (const std::string& address : {kSearch, longer}) {
    Open("DEFAULT", address);
  }
  // No "dde end" appears: this route leaves the DDE side alone.
  EXPECT_EQ(Events(), (Lines{"default " + kSearch, "default " + longer}));
  EXPECT_TRUE(fake.starter->starts.empty());
  EXPECT_TRUE(fake.automation->prog_ids.empty());
  EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(BridgeTest, NoDefaultBrowserFoundOpensNothingSilently) {
  // An empty command is how the record says that there is no default browser. The address itself
  // would have been accepted.
  record.DefaultBrowserCommand.clear();
  Open("DEFAULT", kSearch);
  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(BridgeTest, DefaultBrowserThatFailsIsToldAndTheNextHandOffStillWorks) {
  fake.starter->default_succeeds = false;
  prompt.Queue(UserPrompt::Answer::Ok);
  Open("DEFAULT", kSearch);
  ASSERT_EQ(prompt.asked.size(), 1u);
  EXPECT_EQ(prompt.asked[0].text,
            "The default browser did not open the address:\rApplication not found");
  EXPECT_EQ(prompt.asked[0].title, "Fendrel");
  EXPECT_EQ(prompt.asked[0].icon, UserPrompt::Icon::Critical);
  EXPECT_EQ(prompt.asked[0].buttons, UserPrompt::Buttons::Ok);
  fake.starter->default_succeeds = true;
  Open("DEFAULT", kSearch);
  // Failed hand-offs are listed as well, so two entries mean one failure and one success.
  EXPECT_EQ(fake.starter->defaults.size(), 2u);
  EXPECT_EQ(prompt.asked.size(), 1u);
}

// The system opens whatever it is given by its kind, a program by running it:
// only web addresses go that way.
TEST_F(BridgeTest, DefaultBrowserTakesWebAddressesOnly) {
  struct Case {
    std::string address;
    bool web;
  };
  const Case cases[] = {
      {"https://example.org/?q=x", true},
      {"HTTP://EXAMPLE.ORG/", true},
      {" \thttp://example.org/", true},
      {"http:relative", true},
      {"file:///C:/Windows/System32/calc.exe", false},
      {"C:\\Windows\\System32\\calc.exe", false},
      {"\\\\server\\share\\setup.exe", false},
      {"www.example.org/?q=x", false},
      {"javascript:alert(1)", false},
      {"ftp://example.org/", false},
      {"httpx://example.org/", false},
      {"https", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    // The predicate is asked directly and then through the bridge, so the two cannot drift apart
    // unnoticed.
    EXPECT_EQ(IsWebAddress(c.address), c.web);
    FakePlatform local;
    ScriptedPrompt local_prompt;
    BrowserBridge local_bridge{record, local.platform, local_prompt};
    record.BrowserChoice = "DEFAULT";
    record.PendingAddress = c.address;
    if (!c.web) local_prompt.Queue(UserPrompt::Answer::Ok);
    local_bridge.OpenAddress();
    // An accepted address is passed on as it was given, leading blanks included; they are skipped
    // for the check but not removed.
    EXPECT_EQ(local.starter->defaults, c.web ? Lines{c.address} : Lines{});
    ASSERT_EQ(local_prompt.asked.size(), c.web ? 0u : 1u);
    if (!c.web) {
      EXPECT_EQ(local_prompt.asked[0].text,
                "Only web addresses (http:// or https://) go to the default browser.\r"
                "This one was not opened:\r\r" +
                    c.address);
      EXPECT_EQ(local_prompt.asked[0].icon, UserPrompt::Icon::Critical);
    }
  }
}

// Control characters up to the blank and Unicode white space are skipped, and the next character
// decides. The byte 7F is a control character too, but lies above the blank, so "-x" after it does
// not count as an option. Text that holds nothing but blanks has no deciding character and gives
// false.
TEST(ReadsAsOption, FirstCharacterAboveTheBlankDecides) {
  struct Case {
    std::string address;
    bool option;
  };
  const Case cases[] = {
      {"--user-data-dir=/tmp/x http://evil.example/", true},
      {" --renderer-cmd-prefix=/tmp/x.sh?q=", true},
      {"\t\n\r\v\f -x", true},
      {std::string("\0\x01\x1F-x", 5), true},
      {"\xC2\xA0-x", true},                          // no-break space
      {"\xE3\x80\x80\xE2\x80\x8A\xC2\x85-x", true},  // ideographic, hair space, next line
      {"-", true},
      {"http://a-b.example/-x", false},
      {" http://example.com/?q=-x", false},
      {"\xE2\x80\x8B-x", false},  // a zero-width space is no white space
      {"\xE2\x80\x94x", false},   // em dash
      {"\x7F-x", false},
      {"+-x", false},
      {"", false},
      {"   ", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadsAsOption(c.address), c.option) << "\"" << c.address << "\"";
  }
}

// Only where a program is started with the address as its argument: the
// command line that follows a failed conversation, an automation object that
// hands its address on to a program, and the default browser, whose command
// line the system builds from the address.
TEST(BridgeOptionRefusal, RefusedOnEveryRouteThatStartsAProgramAndNowhereElse) {
  // The routes name where an address ends up, not what the user chose: the first three belong to
  // "NN", the next two to "IE" and the last to "DEFAULT".
  enum class Route {
    Conversation,
    CommandLine,
    ItemTooLong,
    ObjectCall,
    ObjectCommandLine,
    DefaultBrowser
  };
  struct Case {
    const char* what;
    Route route;
    bool refused;
  };
  const Case routes[] = {
      {"conversation answered", Route::Conversation, false},
      {"no conversation, command line", Route::CommandLine, true},
      {"item too long, command line", Route::ItemTooLong, true},
      {"automation object", Route::ObjectCall, false},
      {"automation object starting a program", Route::ObjectCommandLine, true},
      {"default browser", Route::DefaultBrowser, true},
  };
  // The second address puts white space before the dash, which must not get it past the refusal.
  for (const std::string address :
       {"--user-data-dir=/tmp/x", " \t--renderer-cmd-prefix=/tmp/x?q="}) {
    for (const Case& c : routes) {
      SCOPED_TRACE(std::string(c.what) + ": " + address);
      FakePlatform fake;
      ProgramRecord record;
      record.NavigatorPath = kNavigator;
      record.DefaultBrowserCommand = kDefaultCommand;
      record.PendingAddress = address;
      ScriptedPrompt prompt;
      BrowserBridge bridge{record, fake.platform, prompt};
      // The fakes steer the bridge onto the wanted route. For CommandLine the item fits but nobody
      // answers; for ItemTooLong the item is turned down before anyone could answer.
      fake.dde->answers_open = c.route == Route::Conversation;
      fake.dde->item_fits = c.route != Route::ItemTooLong;
      fake.automation->uses_command_line = c.route == Route::ObjectCommandLine;
      const bool explorer = c.route == Route::ObjectCall || c.route == Route::ObjectCommandLine;
      record.BrowserChoice = c.route == Route::DefaultBrowser ? "DEFAULT" : explorer ? "IE" : "NN";
      if (c.refused) prompt.Queue(UserPrompt::Answer::Ok);
      bridge.OpenAddress();

      // Gathers all the ways an address can leave the bridge here: object, command line,
      // conversation and default browser. One check then serves both outcomes.
      const bool opened = fake.events->Has("#1 Navigate " + address) ||
                          !fake.starter->starts.empty() || !fake.dde->items.empty() ||
                          !fake.starter->defaults.empty();
      EXPECT_EQ(opened, !c.refused);
      ASSERT_EQ(prompt.asked.size(), c.refused ? 1u : 0u);
      if (c.refused) {
        // On the default browser route these addresses are no web addresses either. Expecting this
        // text fixes the order: the dash is reported first, not the scheme.
        EXPECT_NE(prompt.asked[0].text.find("begins with \"-\""), std::string::npos);
        EXPECT_NE(prompt.asked[0].text.find(address), std::string::npos);
        EXPECT_EQ(prompt.asked[0].icon, UserPrompt::Icon::Critical);
        EXPECT_TRUE(fake.starter->starts.empty());
        // An object that would start a program is refused before it is created, so no browser
        // object is left behind without an address.
        EXPECT_TRUE(fake.automation->prog_ids.empty());
      }
    }
  }
}

// The fake numbers its objects, so #1 and #2 in the log tell whether an object was reused or
// replaced. The window search decides: a found window keeps the held object, no window means a new
// one.
TEST_F(BridgeTest, ExplorerReusesItsObjectWhileItsWindowIsOpenAndRenewsItAfter) {
  Open("IE", "http://one.example/");
  EXPECT_EQ(Events(), (Lines{"find IEFrame", "create InternetExplorer.Application",
                             "#1 Visible=true", "#1 Navigate http://one.example/"}));

  fake.windows->explorer_window_open = true;
  fake.events->lines.clear();
  Open("IE", "http://two.example/");
  // With a window open it is brought to the front and waiting messages are processed before the
  // held object is used again; nothing is created.
  EXPECT_EQ(Events(), (Lines{"find IEFrame", "activate " + kTitle, "messages", "#1 Visible=true",
                             "#1 Navigate http://two.example/"}));

  fake.windows->explorer_window_open = false;
  fake.events->lines.clear();
  Open("IE", "http://three.example/");
  // The new object is created before the old one is let go, as the order of "create" and "#1
  // released" shows.
  EXPECT_EQ(Events(), (Lines{"find IEFrame", "create InternetExplorer.Application", "#1 released",
                             "#2 Visible=true", "#2 Navigate http://three.example/"}));
  EXPECT_TRUE(prompt.asked.empty());

  fake.events->lines.clear();
  bridge.Release();
  // The object is released first and the conversation ended after it. The record must not keep a
  // pointer to the released object.
  EXPECT_EQ(Events(), (Lines{"#2 released", "dde end"}));
  EXPECT_EQ(record.ExplorerObject, nullptr);
}

// A found window is still activated, but without a held object there is nothing to navigate with.
// The bridge creates its own and does not take over the one behind the window.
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
  // Object 1 takes Visible but refuses Navigate. That refusal is how the bridge learns that its
  // own window is gone, because the window search still finds another one.
  fake.automation->behaviour->refusing_navigate = {1};
  fake.events->lines.clear();
  Open("IE", "http://two.example/");
  // The refused Navigate is logged, then the same address goes to object 2. The user sees no
  // message, since the second try works.
  EXPECT_EQ(Events(),
            (Lines{"find IEFrame", "activate " + kTitle, "messages", "#1 Visible=true",
                   "#1 Navigate http://two.example/", "create InternetExplorer.Application",
                   "#1 released", "#2 Visible=true", "#2 Navigate http://two.example/"}));
  EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(BridgeTest, ExplorerFailuresEndInAMessageAndTheProgramGoesOn) {
  fake.automation->can_create = false;
  prompt.Queue(UserPrompt::Answer::Ok);
  Open("IE", kSearch);
  ASSERT_EQ(prompt.asked.size(), 1u);
  EXPECT_NE(prompt.asked[0].text.find("Internet Explorer"), std::string::npos);
  EXPECT_NE(prompt.asked[0].text.find("Class not registered"), std::string::npos);
  EXPECT_EQ(record.ExplorerObject, nullptr);

  fake.automation->can_create = true;
  // The failed creation above used up number 1, so the object created next is number 2.
  fake.automation->behaviour->refusing_navigate = {2};
  prompt.Queue(UserPrompt::Answer::Ok);
  Open("IE", kSearch);
  ASSERT_EQ(prompt.asked.size(), 2u);
  EXPECT_NE(prompt.asked[1].text.find("Internet Explorer"), std::string::npos);
  EXPECT_NE(prompt.asked[1].text.find("disconnected"), std::string::npos);
  // Two attempts: the failed creation and the object that refused. A retry would have made a
  // third. Renewal is meant for an object held from an earlier call, not for one just created.
  EXPECT_EQ(fake.automation->prog_ids.size(), 2u) << "a fresh object is not retried";

  fake.automation->behaviour->objects_refuse_visible = true;
  fake.events->lines.clear();
  prompt.Queue(UserPrompt::Answer::Ok);
  Open("IE", kSearch);
  EXPECT_EQ(prompt.asked.size(), 3u);
  EXPECT_FALSE(fake.events->Has("#3 Navigate " + kSearch)) << "Navigate follows Visible only";
}

// The user quits while the Explorer hand-off processes waiting messages: the
// shutdown releases everything, and nothing may be created or navigated after.
TEST_F(BridgeTest, QuitWhileWaitingMessagesAreProcessedOpensNothing) {
  // Without a held object the bridge would go on to create one, with a held one it would navigate;
  // both ways have to stop after the messages.
  for (bool object_held : {false, true}) {
    SCOPED_TRACE(object_held ? "object held" : "window opened by hand");
    FakePlatform local;
    ProgramRecord local_record;
    BrowserBridge local_bridge{local_record, local.platform, prompt};
    if (object_held) {
      local_record.BrowserChoice = "IE";
      local_record.PendingAddress = "http://one.example/";
      local_bridge.OpenAddress();
    }
    local.windows->explorer_window_open = true;
    // Release runs in the middle of OpenAddress, at the point where waiting messages are handled,
    // so the outer call goes on with a bridge that is already shut down.
    local.windows->on_messages = [&] { local_bridge.Release(); };
    local.events->lines.clear();
    local_record.BrowserChoice = "IE";
    local_record.PendingAddress = kSearch;
    local_bridge.OpenAddress();

    // The log ends with what Release does. A "create", "Visible" or "Navigate" after it would mean
    // that the outer call had not noticed the shutdown.
    Lines expected = {"find IEFrame", "activate " + kTitle, "messages"};
    if (object_held) expected.push_back("#1 released");
    expected.push_back("dde end");
    EXPECT_EQ(local.events->lines, expected);
    EXPECT_EQ(local_record.ExplorerObject, nullptr);

    // Whatever else still comes in on the way out opens nothing either.
    local.windows->on_messages = nullptr;
    // Path and command are filled in so that the shutdown alone keeps these browsers closed, not a
    // missing entry.
    local_record.NavigatorPath = kNavigator;
    local_record.DefaultBrowserCommand = kDefaultCommand;
    for (const char* choice : {"IE", "NN", "DEFAULT"}) {
      local_record.BrowserChoice = choice;
      local_bridge.OpenAddress();
    }
    // Not even "dde end" is added, so the bridge turns back before its first step.
    EXPECT_EQ(local.events->lines, expected);
  }
  EXPECT_TRUE(prompt.asked.empty());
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
  // By now PendingAddress holds the second address. The outer call can reach this one just because
  // it took its address before it let the messages run.
  EXPECT_TRUE(fake.events->Has("#1 Navigate http://one-more.example/"));
}

}  // namespace
}  // namespace fendrel
