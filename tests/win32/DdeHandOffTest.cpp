// The Navigator hand-off against a real DDE server of our own playing the
// browser's open-URL service, and the command-line fallback when it fails.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>

#include "app/ProgramRecord.h"
#include "browser/BrowserBridge.h"
#include "platform/Platform.h"
#include "platform/win32/WideText.h"
#include "platform/win32/Win32DdeClient.h"
#include "tests/win32/TestSupport.h"

namespace fendrel::wintest {
namespace {

using Clock = std::chrono::steady_clock;

// dde_server.exe in one of its modes, ready once it has registered its service.
class DdeServer {
 public:
  explicit DdeServer(const std::wstring& mode)
      : folder_(L"fendrel dde"),
        log_(folder_ / L"dde.log"),
        process_(TestProgramFolder() + L"\\dde_server.exe", {mode, log_, folder_ / L"ready"}) {
    const Clock::time_point end = Clock::now() + 20s;
    while (!(ready_ = FileExists(folder_ / L"ready"))) {
      // Its exit code says which step failed (see dde_server.cpp).
      if (const std::optional<unsigned long> code = process_.Wait(0ms)) {
        why_ = "dde_server.exe ended with code " + std::to_string(*code);
        break;
      }
      if (Clock::now() > end) {
        why_ = process_.started() ? "dde_server.exe still not ready after 20 s"
                                  : "dde_server.exe did not start";
        break;
      }
      Sleep(20);
    }
  }
  bool ready() const { return ready_; }
  // Why it is not ready.
  const std::string& why() const { return why_; }
  std::string Log() const { return ReadBytes(log_).value_or(""); }
  std::string AwaitLog(const std::string& text) const { return WaitForContent(log_, text, 5s); }

 private:
  TempFolder folder_;
  std::wstring log_;
  ChildProcess process_;
  bool ready_ = false;
  std::string why_;
};

class NavigatorHandOffTest : public ::testing::Test {
 protected:
  NavigatorHandOffTest() : platform_(platform::CreateNativePlatform()) {
    auto starter = std::make_unique<CountingStarter>(std::move(platform_.processes));
    starter_ = starter.get();
    platform_.processes = std::move(starter);
    record_.BrowserChoice = "NN";
    record_.NavigatorPath = recorder_.program();
  }
  ~NavigatorHandOffTest() override { bridge_.Release(); }

  void HandOff(const std::string& address) {
    record_.PendingAddress = address;
    bridge_.OpenAddress();
  }

  InstalledRecorder recorder_;
  ProgramRecord record_;
  platform::Platform platform_;
  CountingStarter* starter_ = nullptr;
  ScriptedPrompt prompt_;
  BrowserBridge bridge_{record_, platform_, prompt_};
};

std::string Item(const std::string& address) { return "\"" + address + "\",,0xFFFFFFFF,0x0"; }

TEST_F(NavigatorHandOffTest, AnsweringServerGetsTheExactItemAndNoProgramStarts) {
  DdeServer server(L"answer");
  ASSERT_TRUE(server.ready()) << server.why();
  const std::string address = "http://example.com/find?q=\"fendrel\"+test&x=1";

  HandOff(address);

  EXPECT_EQ(server.Log(), "connect WWW_OpenUrl\nrequest " + Item(address) + "\n");
  EXPECT_EQ(starter_->starts, 0);
  Sleep(1000);
  EXPECT_FALSE(recorder_.Ran()) << "a program was started although the server answered";
  EXPECT_TRUE(prompt_.asked.empty());
}

TEST_F(NavigatorHandOffTest, EachHandOffEndsTheConversationBeforeItAndTheLastOneStaysOpen) {
  DdeServer server(L"answer");
  ASSERT_TRUE(server.ready()) << server.why();

  HandOff("http://example.com/one");
  HandOff("http://example.com/two");
  const std::string two_conversations =
      "connect WWW_OpenUrl\nrequest " + Item("http://example.com/one") +
      "\ndisconnect\nconnect WWW_OpenUrl\nrequest " + Item("http://example.com/two") + "\n";
  Sleep(300);
  EXPECT_EQ(server.Log(), two_conversations);

  bridge_.Release();
  EXPECT_EQ(server.AwaitLog(two_conversations + "disconnect\n"),
            two_conversations + "disconnect\n");
  EXPECT_EQ(starter_->starts, 0);
}

TEST_F(NavigatorHandOffTest, WithoutServerTheProgramIsStartedWithTheAddress) {
  const std::string address = "http://example.com/search?q=a b \"c\" \\\"d\\";
  Clock::time_point start = Clock::now();
  HandOff(address);
  auto elapsed = Clock::now() - start;

  EXPECT_EQ(starter_->starts, 1);
  std::optional<Recorded> recorded = recorder_.Await();
  ASSERT_TRUE(recorded) << "the fallback did not start the program";
  EXPECT_EQ(recorded->crt, std::vector<std::string>{address});
  EXPECT_LT(elapsed, 2s) << "no server should fail fast";
  EXPECT_TRUE(prompt_.asked.empty());
}

TEST_F(NavigatorHandOffTest, CharactersTheCodePageLacksArePercentEncodedAsUtf8) {
  DdeServer server(L"answer");
  ASSERT_TRUE(server.ready()) << server.why();
  // Windows-1252 holds u-umlaut, sharp s and the euro sign; not the Japanese
  // characters, the a with macron (which a best fit would make a plain "a") or
  // the emoji. A percent sign already in the address stays as it is.
  const std::string address =
      "http://example.com/?q=gr\xC3\xBC\xC3\x9F"
      "e+\xE2\x82\xAC+\xE6\x97\xA5\xE6\x9C\xAC+\xC4\x81+\xF0\x9F\x98\x80+%41+?";
  const std::string sent =
      "http://example.com/?q=gr\xFC\xDF"
      "e+\x80+%E6%97%A5%E6%9C%AC+%C4%81+%F0%9F%98%80+%41+?";

  HandOff(address);

  EXPECT_EQ(server.Log(), "connect WWW_OpenUrl\nrequest " + Item(sent) + "\n");
  EXPECT_EQ(starter_->starts, 0);
  EXPECT_TRUE(prompt_.asked.empty());
}

// The item adds 18 characters to the address, and a DDE string holds 255.
struct ItemLength {
  const char* name;
  std::string address;
  bool through_dde;
};

void PrintTo(const ItemLength& c, std::ostream* out) { *out << c.name; }

std::string AddressOf(std::size_t characters, const std::string& filler = "a") {
  std::string address = "http://example.com/?q=";
  while (CharacterCount(address) < characters) address += filler;
  return address;
}

class ItemLengthTest : public NavigatorHandOffTest,
                       public ::testing::WithParamInterface<ItemLength> {};

TEST_P(ItemLengthTest, ItemThatCannotBeSentGoesStraightToTheCommandLine) {
  DdeServer server(L"answer");
  ASSERT_TRUE(server.ready()) << server.why();
  const std::string& address = GetParam().address;

  Clock::time_point start = Clock::now();
  HandOff(address);

  EXPECT_TRUE(prompt_.asked.empty()) << prompt_.asked[0];
  if (GetParam().through_dde) {
    EXPECT_EQ(server.Log(), "connect WWW_OpenUrl\nrequest " + Item(address) + "\n");
    EXPECT_EQ(starter_->starts, 0);
    return;
  }
  EXPECT_EQ(server.Log(), "") << "a conversation was opened";
  EXPECT_EQ(starter_->starts, 1);
  std::optional<Recorded> recorded = recorder_.Await();
  ASSERT_TRUE(recorded);
  EXPECT_EQ(recorded->crt, std::vector<std::string>{address});
  EXPECT_LT(starter_->last_call - start, 1s);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, ItemLengthTest,
    ::testing::Values(ItemLength{"Chars237", AddressOf(237), true},
                      ItemLength{"Chars238", AddressOf(238), false},
                      // 48 characters, 26 of them 9 once percent-encoded.
                      ItemLength{"EncodedTooLong", AddressOf(48, "\xE6\x97\xA5"), false}),
    [](const ::testing::TestParamInfo<ItemLength>& info) { return info.param.name; });

// Only a program reads its command line for options; the conversation takes
// any address.
TEST_F(NavigatorHandOffTest, AddressReadAsAnOptionGoesThroughTheConversationButNotTheCommandLine) {
  const std::vector<std::string> addresses = {"--user-data-dir=C:\\x",
                                              " \t--renderer-cmd-prefix=C:\\x.bat?q="};
  {
    DdeServer server(L"answer");
    ASSERT_TRUE(server.ready()) << server.why();
    for (const std::string& address : addresses) HandOff(address);
    EXPECT_EQ(server.AwaitLog(Item(addresses[1])),
              "connect WWW_OpenUrl\nrequest " + Item(addresses[0]) +
                  "\ndisconnect\nconnect WWW_OpenUrl\nrequest " + Item(addresses[1]) + "\n");
    EXPECT_TRUE(prompt_.asked.empty()) << prompt_.asked[0];
  }
  for (const std::string& address : addresses) {
    SCOPED_TRACE(address);
    prompt_.asked.clear();
    prompt_.Queue(UserPrompt::Answer::Ok);
    HandOff(address);
    ASSERT_EQ(prompt_.asked.size(), 1u);
    EXPECT_NE(prompt_.asked[0].text.find("begins with \"-\""), std::string::npos)
        << prompt_.asked[0];
  }
  EXPECT_EQ(starter_->starts, 0);
  Sleep(500);
  EXPECT_FALSE(recorder_.Ran());
}

// A server that takes the conversation but never answers the request: held
// back with CBR_BLOCK (its messages still flow) or stuck in its callback
// (nothing flows any more). Ending such a conversation waits for the server
// once more (Wine gives up on a stuck one after 10 s), so the whole wait, that
// end included, must stay within the one stated time; and so must the next
// hand-off, while the server is still silent.
class SilentServerTest : public NavigatorHandOffTest,
                         public ::testing::WithParamInterface<const wchar_t*> {};

TEST_P(SilentServerTest, WholeWaitStaysWithinTheTimeoutThenTheProgramStarts) {
  DdeServer server(GetParam());
  ASSERT_TRUE(server.ready()) << server.why();
  for (const std::string address : {"http://example.com/slow", "http://example.com/again"}) {
    SCOPED_TRACE(address);
    Clock::time_point start = Clock::now();
    HandOff(address);
    // Up to the moment the program is started, which itself takes a while here.
    auto waited =
        std::chrono::duration_cast<std::chrono::milliseconds>(starter_->last_call - start);
    std::printf("  %s, %s: waited %lld ms, then started the program\n", Narrow(GetParam()).c_str(),
                address.c_str(), static_cast<long long>(waited.count()));

    std::optional<Recorded> recorded = recorder_.Await();
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->crt, std::vector<std::string>{address});
    recorder_.Clear();
    EXPECT_LE(waited, BrowserBridge::kDdeTimeout + 300ms) << waited.count() << " ms";
  }
  EXPECT_NE(server.Log().find("request " + Item("http://example.com/slow")), std::string::npos)
      << server.Log();
  EXPECT_EQ(starter_->starts, 2);
  // The end of the bridge must not wait for the silent server either.
  Clock::time_point start = Clock::now();
  bridge_.Release();
  EXPECT_LE(Clock::now() - start, BrowserBridge::kDdeTimeout + 300ms);
}

INSTANTIATE_TEST_SUITE_P(Modes, SilentServerTest, ::testing::Values(L"block", L"hang"),
                         [](const ::testing::TestParamInfo<const wchar_t*>& info) {
                           return Narrow(info.param);
                         });

TEST(DdeClientTest, ConnectionToAnUnknownTopicIsRefused) {
  DdeServer server(L"answer");
  ASSERT_TRUE(server.ready()) << server.why();
  const auto deadline = [] { return Clock::now() + 5s; };
  platform::win32::Win32DdeClient client;
  EXPECT_FALSE(client.OpenConversation("NETSCAPE", "WWW_Activate", deadline()));
  EXPECT_FALSE(client.RequestText("\"x\",,0xFFFFFFFF,0x0", deadline()));
  EXPECT_TRUE(client.OpenConversation("NETSCAPE", "WWW_OpenUrl", deadline()));
  client.EndConversation(deadline());
}

// Windows-1252 is the code page of these tests.
TEST(AnsiAddressTest, OnlyCharactersTheCodePageLacksArePercentEncoded) {
  struct Case {
    std::string utf8;
    std::string ansi;
  };
  const Case cases[] = {
      {"http://example.com/?q=a+b&c=%20#x \"y\"", "http://example.com/?q=a+b&c=%20#x \"y\""},
      {"caf\xC3\xA9 \xE2\x82\xAC \xC3\x9F", "caf\xE9 \x80 \xDF"},
      {"\xE6\x97\xA5", "%E6%97%A5"},
      {"\xC4\x81", "%C4%81"},         // best fit would give "a"
      {"\xE2\x88\x9E", "%E2%88%9E"},  // infinity: best fit would give "8"
      {"\xF0\x9F\x98\x80", "%F0%9F%98%80"},
      {"a\xFF"
       "b\xC3",
       "a%FFb%C3"},  // not UTF-8
      {"?", "?"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::win32::ToAnsiAddress(c.utf8), c.ansi) << c.utf8;
  }
}

TEST(DdeClientTest, ItemFitsWhenItsAnsiTextHoldsAtMost255Characters) {
  platform::win32::Win32DdeClient client;
  EXPECT_TRUE(client.ItemFits(std::string(255, 'a')));
  EXPECT_FALSE(client.ItemFits(std::string(256, 'a')));
  std::string umlauts;
  for (int i = 0; i < 255; ++i) umlauts += "\xC3\xBC";
  EXPECT_TRUE(client.ItemFits(umlauts));
  EXPECT_FALSE(client.ItemFits(umlauts + "a"));
  // A character the code page lacks counts with its percent-encoding: 9 characters.
  EXPECT_TRUE(client.ItemFits(std::string(246, 'a') + "\xE6\x97\xA5"));
  EXPECT_FALSE(client.ItemFits(std::string(247, 'a') + "\xE6\x97\xA5"));
}

}  // namespace
}  // namespace fendrel::wintest
