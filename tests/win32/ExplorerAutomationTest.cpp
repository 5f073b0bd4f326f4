// The Explorer hand-off against Wine's own browser object, navigating to a
// server of the test's own on 127.0.0.1.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <functional>

#include "app/ProgramRecord.h"
#include "browser/BrowserBridge.h"
#include "platform/Platform.h"
#include "platform/win32/Win32Automation.h"
#include "platform/win32/Win32WindowSystem.h"
#include "tests/win32/TestSupport.h"

namespace fendrel::wintest {
namespace {

std::vector<HWND> ExplorerWindows() {
  std::vector<HWND> found;
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        char name[64] = {};
        GetClassNameA(window, name, sizeof(name));
        if (std::string(name) == "IEFrame")
          reinterpret_cast<std::vector<HWND>*>(data)->push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// Closes every browser frame window, as a user closing them all would, and
// waits until none is left or shown.
void CloseExplorers() {
  for (HWND window : ExplorerWindows()) PostMessageW(window, WM_CLOSE, 0, 0);
  for (int i = 0; i < 200; ++i) {
    std::vector<HWND> frames = ExplorerWindows();
    if (std::none_of(frames.begin(), frames.end(), IsWindowVisible)) return;
    Sleep(50);
  }
}

// The frame window may show up a moment after the object answers.
bool AwaitExplorerWindow(platform::WindowSystem& windows) {
  for (int i = 0; i < 200; ++i) {
    if (windows.TopLevelWindowExists("IEFrame")) return true;
    windows.ProcessWaitingMessages();
    Sleep(50);
  }
  return false;
}

class ExplorerHandOffTest : public ::testing::Test {
 protected:
  ExplorerHandOffTest() : platform_(platform::CreateNativePlatform()) {
    auto factory = std::make_unique<CountingFactory>(std::move(platform_.automation));
    factory_ = factory.get();
    platform_.automation = std::move(factory);
    record_.BrowserChoice = "IE";
    CloseExplorers();
  }
  ~ExplorerHandOffTest() override {
    bridge_.Release();
    CloseExplorers();
  }

  void HandOff(const std::string& path) {
    record_.PendingAddress = server_.Url(path);
    bridge_.OpenAddress();
  }

  LocalHttpServer server_;
  ProgramRecord record_;
  platform::Platform platform_;
  CountingFactory* factory_ = nullptr;
  ScriptedPrompt prompt_;
  BrowserBridge bridge_{record_, platform_, prompt_};
};

TEST_F(ExplorerHandOffTest, FirstHandOffCreatesTheObjectLaterOnesDriveTheSameWindow) {
  ASSERT_FALSE(platform_.windows->TopLevelWindowExists("IEFrame"));

  HandOff("/first?q=wine+test");
  EXPECT_EQ(factory_->creations, 1);
  ASSERT_TRUE(record_.ExplorerObject);
  EXPECT_TRUE(server_.WaitForGet("/first?q=wine+test", 30s));
  ASSERT_TRUE(AwaitExplorerWindow(*platform_.windows)) << "FindWindowA(\"IEFrame\") found nothing";
  std::vector<HWND> frames = ExplorerWindows();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_TRUE(IsWindowVisible(frames[0])) << "Visible was not set";

  platform::AutomationObject* first_object = record_.ExplorerObject.get();
  HandOff("/second?q=again");
  EXPECT_EQ(factory_->creations, 1) << "a second object was created while the window exists";
  EXPECT_EQ(record_.ExplorerObject.get(), first_object);
  EXPECT_TRUE(server_.WaitForGet("/second?q=again", 30s));
  EXPECT_EQ(ExplorerWindows(), frames);
  EXPECT_TRUE(prompt_.asked.empty()) << prompt_.asked.front();
}

// Windows destroys the frame a user closes, and the next hand-off needs a
// fresh object; Wine only hides it while the program holds the object, so the
// held object is driven again. Either way the page must show.
TEST_F(ExplorerHandOffTest, AfterTheUserClosesTheWindowTheNextHandOffShowsThePage) {
  HandOff("/before");
  ASSERT_TRUE(server_.WaitForGet("/before", 30s));
  ASSERT_TRUE(AwaitExplorerWindow(*platform_.windows));

  CloseExplorers();
  std::vector<HWND> left = ExplorerWindows();
  for (HWND window : left) EXPECT_FALSE(IsWindowVisible(window));

  HandOff("/after");
  EXPECT_EQ(factory_->creations, left.empty() ? 2 : 1);
  EXPECT_TRUE(server_.WaitForGet("/after", 30s));
  ASSERT_TRUE(AwaitExplorerWindow(*platform_.windows));
  std::vector<HWND> frames = ExplorerWindows();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_TRUE(IsWindowVisible(frames[0]));
  EXPECT_TRUE(prompt_.asked.empty()) << prompt_.asked.front();
}

// A frame window of the test's own, as a user's Explorer window opened by hand
// would be; a message posted to it runs `on_message`.
class StandInFrame {
 public:
  static constexpr UINT kRun = WM_APP + 1;
  explicit StandInFrame(std::function<void()> on_message) : on_message_(std::move(on_message)) {
    WNDCLASSW window_class = {};
    window_class.lpfnWndProc = Proc;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = L"IEFrame";
    RegisterClassW(&window_class);
    window_ =
        CreateWindowExW(0, L"IEFrame", L"Microsoft Internet Explorer - Microsoft Internet Explorer",
                        WS_OVERLAPPEDWINDOW, 20, 20, 300, 200, nullptr, nullptr,
                        GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ShowWindow(window_, SW_SHOWNORMAL);
  }
  StandInFrame(const StandInFrame&) = delete;
  StandInFrame& operator=(const StandInFrame&) = delete;
  ~StandInFrame() {
    DestroyWindow(window_);
    UnregisterClassW(L"IEFrame", GetModuleHandleW(nullptr));
  }
  void PostRun() { PostMessageW(window_, kRun, 0, 0); }

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM w, LPARAM l) {
    auto* self = reinterpret_cast<StandInFrame*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == kRun && self != nullptr) self->on_message_();
    return DefWindowProcW(window, message, w, l);
  }

  std::function<void()> on_message_;
  HWND window_;
};

// The user quits while the hand-off processes the waiting messages: the
// program is shutting down, so no browser object may be made or navigated.
TEST_F(ExplorerHandOffTest, QuitWhileWaitingMessagesAreProcessedOpensNothing) {
  StandInFrame frame([this] { bridge_.Release(); });
  ASSERT_TRUE(platform_.windows->TopLevelWindowExists("IEFrame"));
  frame.PostRun();

  HandOff("/after-quit");

  EXPECT_EQ(factory_->creations, 0);
  EXPECT_EQ(record_.ExplorerObject, nullptr);
  EXPECT_FALSE(server_.WaitForGet("/after-quit", 3s));
  EXPECT_TRUE(prompt_.asked.empty()) << prompt_.asked.front();
}

TEST(AutomationFactoryTest, UnknownProgIdFailsWithTheSystemsReason) {
  platform::win32::Win32AutomationFactory factory;
  std::string reason;
  EXPECT_EQ(factory.Create("Fendrel.NoSuchObject", reason), nullptr);
  EXPECT_NE(reason.find("Fendrel.NoSuchObject"), std::string::npos) << reason;
}

TEST(AutomationObjectTest, UnknownMemberFailsWithAReasonAndTheObjectStaysUsable) {
  LocalHttpServer server;
  platform::win32::Win32AutomationFactory factory;
  std::string reason;
  std::unique_ptr<platform::AutomationObject> object =
      factory.Create("InternetExplorer.Application", reason);
  ASSERT_TRUE(object) << reason;
  EXPECT_FALSE(object->CallMethod("NoSuchMethod", "x", reason));
  EXPECT_NE(reason.find("NoSuchMethod"), std::string::npos) << reason;
  EXPECT_TRUE(object->CallMethod("Navigate", server.Url("/direct"), reason)) << reason;
  EXPECT_TRUE(server.WaitForGet("/direct", 30s));
  object.reset();
  CloseExplorers();
}

// Whether the previous server is still on its way out when the next creation
// asks is a matter of timing, so the cycle runs a few times.
TEST(AutomationFactoryTest, CreationRightAfterThePreviousExplorerLeftSucceeds) {
  LocalHttpServer server;
  platform::win32::Win32AutomationFactory factory;
  for (int cycle = 1; cycle <= 4; ++cycle) {
    SCOPED_TRACE(cycle);
    std::string reason;
    std::unique_ptr<platform::AutomationObject> object =
        factory.Create("InternetExplorer.Application", reason);
    ASSERT_TRUE(object) << reason;
    const std::string path = "/cycle" + std::to_string(cycle);
    ASSERT_TRUE(object->CallMethod("Navigate", server.Url(path), reason)) << reason;
    ASSERT_TRUE(server.WaitForGet(path, 30s));
    object.reset();
    CloseExplorers();
  }
}

}  // namespace
}  // namespace fendrel::wintest
