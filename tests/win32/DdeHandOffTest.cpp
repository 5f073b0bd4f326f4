// The Navigator hand-off against a real DDE server of our own playing the
// browser's open-URL service, and the command-line fallback when it fails.
#include <gtest/gtest.h>
#include <windows.h>

#include "app/ProgramRecord.h"
#include "browser/BrowserBridge.h"
#include "platform/Platform.h"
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
    ready_ = WaitForFile(folder_ / L"ready", 20s);
  }
  bool ready() const { return ready_; }
  std::string Log() const { return ReadBytes(log_).value_or(""); }
  std::string AwaitLog(const std::string& text) const { return WaitForContent(log_, text, 5s); }

 private:
  TempFolder folder_;
  std::wstring log_;
  ChildProcess process_;
  bool ready_ = false;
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
  ASSERT_TRUE(server.ready());
  const std::string address = "http://example.com/find?q=\"fendrel\"+test&x=1";

  HandOff(address);

  EXPECT_EQ(server.Log(), "connect WWW_OpenUrl\nrequest " + Item(address) + "\n");
  EXPECT_EQ(starter_->starts, 0);
  Sleep(1000);
  EXPECT_FALSE(recorder_.Ran()) << "a program was started although the server answered";
  EXPECT_TRUE(prompt_.shown.empty());
}

TEST_F(NavigatorHandOffTest, EachHandOffEndsTheConversationBeforeItAndTheLastOneStaysOpen) {
  DdeServer server(L"answer");
  ASSERT_TRUE(server.ready());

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
  EXPECT_TRUE(prompt_.shown.empty());
}

// A server that takes the conversation but never answers the request: held
// back with CBR_BLOCK (its messages still flow) or stuck in its callback
// (nothing flows any more).
// Ending the conversation afterwards waits for the server's confirmation: the
// first confirms at once, and Wine gives up on the second after 10 s
// (measured: 5.2 s and 15.2 s in all).
struct SilentServer {
  const wchar_t* mode;
  std::chrono::milliseconds disconnect_allowance;
};

void PrintTo(const SilentServer& server, std::ostream* out) { *out << Narrow(server.mode); }

class SilentServerTest : public NavigatorHandOffTest,
                         public ::testing::WithParamInterface<SilentServer> {};

TEST_P(SilentServerTest, CostsTheTimeoutAndTheDisconnectThenTheProgramStarts) {
  DdeServer server(GetParam().mode);
  ASSERT_TRUE(server.ready());
  const std::string address = "http://example.com/slow";

  Clock::time_point start = Clock::now();
  HandOff(address);
  auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);

  EXPECT_NE(server.Log().find("request " + Item(address)), std::string::npos) << server.Log();
  EXPECT_EQ(starter_->starts, 1);
  std::optional<Recorded> recorded = recorder_.Await();
  ASSERT_TRUE(recorded);
  EXPECT_EQ(recorded->crt, std::vector<std::string>{address});
  EXPECT_GE(elapsed, BrowserBridge::kDdeTimeout - 100ms) << elapsed.count() << " ms";
  EXPECT_LE(elapsed, BrowserBridge::kDdeTimeout + GetParam().disconnect_allowance)
      << elapsed.count() << " ms";
}

INSTANTIATE_TEST_SUITE_P(Modes, SilentServerTest,
                         ::testing::Values(SilentServer{L"block", 1000ms},
                                           SilentServer{L"hang", 11000ms}),
                         [](const ::testing::TestParamInfo<SilentServer>& info) {
                           return Narrow(info.param.mode);
                         });

TEST(DdeClientTest, ConnectionToAnUnknownTopicIsRefused) {
  DdeServer server(L"answer");
  ASSERT_TRUE(server.ready());
  platform::win32::Win32DdeClient client;
  EXPECT_FALSE(client.OpenConversation("NETSCAPE", "WWW_Activate"));
  EXPECT_FALSE(client.RequestText("\"x\",,0xFFFFFFFF,0x0", 1000ms));
  EXPECT_TRUE(client.OpenConversation("NETSCAPE", "WWW_OpenUrl"));
}

}  // namespace
}  // namespace fendrel::wintest
