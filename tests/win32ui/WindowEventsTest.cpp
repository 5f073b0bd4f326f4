// The close command and the program's active window, as the system reports them.

#include <string>
#include <vector>

#include "app/UserPrompt.h"
#include "tests/win32ui/ToolkitTestSupport.h"
#include "ui/main/MainLayout.h"
#include "ui/setup/SetupLayout.h"

namespace fendrel::ui::win32::test {

namespace {

using WindowEvents = ToolkitTest;

// Answers the message box that is up with OK.
void CALLBACK AnswerBox(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  HWND box = GetActiveWindow();
  if (box != nullptr) PostMessageW(box, WM_COMMAND, IDOK, 0);
}

TEST_F(WindowEvents, EveryCloseCommandReachesTheHandlerAndTheWindowStays) {
  Win32BuiltWindow& setup = BuildShown(SetupWindowLayout());
  int closes = 0;
  setup.Frame().OnCloseCommand([&] { ++closes; });
  HWND window = setup.Handle();

  // Alt+F4 works on a window without a system menu too.
  PressKey(VK_F4, {VK_MENU});
  PumpUntil([&] { return closes == 1; });
  EXPECT_EQ(closes, 1);
  PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  PumpUntil([&] { return closes == 2; });
  PostMessageW(window, WM_CLOSE, 0, 0);
  PumpUntil([&] { return closes == 3; });
  EXPECT_EQ(closes, 3);
  EXPECT_TRUE(IsWindow(window));
  EXPECT_TRUE(setup.Frame().IsVisible());
}

TEST_F(WindowEvents, TheEndOfTheSessionClosesTheMainWindowOnly) {
  Win32BuiltWindow& main = BuildShown(MainWindowLayout());
  Win32BuiltWindow& setup = BuildShown(SetupWindowLayout());
  int main_closes = 0;
  int setup_closes = 0;
  main.Frame().OnCloseCommand([&] { ++main_closes; });
  setup.Frame().OnCloseCommand([&] { ++setup_closes; });
  for (HWND window : {main.Handle(), setup.Handle()}) {
    EXPECT_TRUE(SendMessageW(window, WM_QUERYENDSESSION, 0, 0));
    SendMessageW(window, WM_ENDSESSION, TRUE, 0);
  }
  EXPECT_EQ(main_closes, 1);
  EXPECT_EQ(setup_closes, 0);
  // A session end that was called off closes nothing.
  SendMessageW(main.Handle(), WM_ENDSESSION, FALSE, 0);
  EXPECT_EQ(main_closes, 1);
}

TEST_F(WindowEvents, TheCloseHandlerMayLetItsWindowGo) {
  std::unique_ptr<BuiltWindow> main = toolkit_.Build(MainWindowLayout());
  Win32BuiltWindow& built = Win32Of(*main);
  HWND window = built.Handle();
  built.Frame().OnCloseCommand([&] { toolkit_.Dispose(std::move(main)); });
  built.Frame().Show();
  Pump();
  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(window); }));
  EXPECT_EQ(main, nullptr);
}

TEST_F(WindowEvents, RunHandlesEventsUntilAHandlerQuits) {
  Win32BuiltWindow& main = BuildShown(MainWindowLayout());
  int clicks = 0;
  main.Get(main_controls::kQuit).OnClick([&] {
    ++clicks;
    toolkit_.Quit();
  });
  PostMessageW(HandleOf(main, main_controls::kQuit), BM_CLICK, 0, 0);
  EXPECT_EQ(toolkit_.Run(), 0);
  EXPECT_EQ(clicks, 1);
  // Quit ends only the run it was called in.
  main.Get(main_controls::kQuit).OnClick([&] { ++clicks; });
  PostMessageW(HandleOf(main, main_controls::kQuit), BM_CLICK, 0, 0);
  Pump();
  EXPECT_EQ(clicks, 2);
}

// A click on a disabled window goes to the enabled window it owns, which
// stays the active one: the system keeps the rule.
TEST_F(WindowEvents, AClickOnADisabledOwnerActivatesTheWindowItOwns) {
  Win32BuiltWindow& main = BuildShown(MainWindowLayout());
  Win32BuiltWindow& setup = Build(SetupWindowLayout());
  setup.Frame().SetOwner(&main.Frame());
  main.Frame().MoveTo({10, 10});
  std::vector<Window*> reports;
  toolkit_.OnActiveWindowChanged([&](Window* window) { reports.push_back(window); });
  main.Frame().SetEnabled(false);
  setup.Frame().Show();
  ASSERT_TRUE(PumpUntil([&] { return setup.Frame().IsActive(); }));
  int clicks = 0;
  main.Get(main_controls::kSearch).OnClick([&] { ++clicks; });
  reports.clear();
  Click(Middle(ScreenRect(HandleOf(main, main_controls::kSearch))));
  Pump(500ms);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(setup.Frame().IsActive());
  EXPECT_FALSE(main.Frame().IsActive());
  for (Window* window : reports) EXPECT_NE(window, &main.Frame());
}

// Reports follow the program's active window among the built windows; the
// program's own message boxes count for nothing, another program for none.
TEST_F(WindowEvents, ActivationIsReportedForBuiltWindowsOnly) {
  Win32BuiltWindow& main = Build(MainWindowLayout());
  Win32BuiltWindow& setup = Build(SetupWindowLayout());
  setup.Frame().SetOwner(&main.Frame());
  std::vector<std::string> reports;
  toolkit_.OnActiveWindowChanged([&](Window* window) {
    reports.push_back(window == &main.Frame()    ? "main"
                      : window == &setup.Frame() ? "setup"
                      : window == nullptr        ? "none"
                                                 : "?");
  });
  const auto last = [&] { return reports.empty() ? std::string() : reports.back(); };

  main.Frame().Show();
  EXPECT_TRUE(PumpUntil([&] { return last() == "main"; }));
  setup.Frame().Show();
  main.Frame().SetEnabled(false);
  EXPECT_TRUE(PumpUntil([&] { return last() == "setup"; }));
  // A message box over the setup window, answered by a timer.
  const std::size_t before = reports.size();
  SetTimer(nullptr, 0, 400, &AnswerBox);
  toolkit_.Prompt().Show("A question", "", UserPrompt::Buttons::Ok, UserPrompt::Icon::None);
  Pump(300ms);
  EXPECT_EQ(reports.size(), before);
  EXPECT_TRUE(setup.Frame().IsActive());

  // Closing the setup window gives the main window back.
  main.Frame().SetEnabled(true);
  setup.Frame().Hide();
  EXPECT_TRUE(PumpUntil([&] { return last() == "main"; }));

  // Another program's window.
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  wchar_t command[] = L"notepad.exe";
  ASSERT_TRUE(CreateProcessW(nullptr, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &startup, &process));
  const bool left = PumpUntil([&] { return last() == "none"; }, 10000ms);
  TerminateProcess(process.hProcess, 0);
  WaitForSingleObject(process.hProcess, 5000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  EXPECT_TRUE(left);
}

}  // namespace

}  // namespace fendrel::ui::win32::test
