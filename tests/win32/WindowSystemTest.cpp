// Window lookup, activation by title and message processing on windows of the
// test's own.
#include <gtest/gtest.h>
#include <windows.h>

#include "platform/win32/Win32WindowSystem.h"
#include "tests/win32/TestSupport.h"

namespace fendrel::wintest {
namespace {

// Runs Win32WindowSystem against real top-level windows and checks the outcome through Win32
// itself, such as GetForegroundWindow and PeekMessageW. Making a ProbeWindow registers the shared
// class on first use, and its procedure counts probe messages in a global counter. The windows
// belong to the test's thread, so their posted messages wait until the test pumps them.
constexpr UINT kProbeMessage = WM_APP + 7;
int probe_messages_seen = 0;

LRESULT CALLBACK ProbeProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == kProbeMessage) ++probe_messages_seen;
  return DefWindowProcW(window, message, w, l);
}

const wchar_t* ProbeClass() {
  // The static's initializer runs once, since registering the same class name again would fail.
  static const wchar_t* name = [] {
    WNDCLASSW window_class = {};
    window_class.lpfnWndProc = ProbeProc;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = L"FendrelProbe";
    RegisterClassW(&window_class);
    return L"FendrelProbe";
  }();
  return name;
}

class ProbeWindow {
 public:
  explicit ProbeWindow(const std::wstring& title) {
    window_ = CreateWindowExW(0, ProbeClass(), title.c_str(), WS_OVERLAPPEDWINDOW, 10, 10, 200, 100,
                              nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ShowWindow(window_, SW_SHOWNORMAL);
  }
  ~ProbeWindow() { DestroyWindow(window_); }
  HWND get() const { return window_; }

 private:
  HWND window_;
};

HWND Foreground(platform::WindowSystem& windows) {
  // Activation may need this thread to handle messages, so it pumps for 20 rounds of 10 ms, about
  // 200 ms, before asking.
  for (int i = 0; i < 20; ++i) {
    windows.ProcessWaitingMessages();
    Sleep(10);
  }
  return GetForegroundWindow();
}

TEST(WindowSystemTest, FindsATopLevelWindowByClassOnlyWhileItExists) {
  platform::win32::Win32WindowSystem windows;
  EXPECT_FALSE(windows.TopLevelWindowExists("FendrelProbe"));
  {
    ProbeWindow window(L"any title");
    EXPECT_TRUE(windows.TopLevelWindowExists("FendrelProbe"));
  }
  // The class stays registered here, so only a lookup of live windows gives false.
  EXPECT_FALSE(windows.TopLevelWindowExists("FendrelProbe"));
}

TEST(WindowSystemTest, ExactTitleWinsOverATitleThatBeginsWithIt) {
  platform::win32::Win32WindowSystem windows;
  ProbeWindow longer(L"Fendrel probe - second page");
  ProbeWindow exact(L"Fendrel probe");
  ProbeWindow other(L"Something else");

  ASSERT_TRUE(windows.ActivateWindowByTitle("Fendrel probe"));
  EXPECT_EQ(Foreground(windows), exact.get());

  ASSERT_TRUE(windows.ActivateWindowByTitle("Something else"));
  EXPECT_EQ(Foreground(windows), other.get());

  ASSERT_TRUE(windows.ActivateWindowByTitle("Fendrel probe - sec"));
  EXPECT_EQ(Foreground(windows), longer.get());

  // The longer window is in front now, yet the whole title must win, ignoring case.
  ASSERT_TRUE(windows.ActivateWindowByTitle("FENDREL PROBE"));
  EXPECT_EQ(Foreground(windows), exact.get());

  // Matching goes one way: a title shorter than the request does not count, and the failed call
  // leaves the foreground alone.
  EXPECT_FALSE(windows.ActivateWindowByTitle("Fendrel probe - second page and more"));
  EXPECT_EQ(Foreground(windows), exact.get());
}

TEST(WindowSystemTest, NonAsciiTitleIsMatched) {
  platform::win32::Win32WindowSystem windows;
  ProbeWindow other(L"Fendrel probe");
  ProbeWindow accented(L"Gr\u00FC\u00DFe \u20AC \u65E5\u672C - Fendrel");
  // Moves the foreground off the accented window, which was created last, so the final check
  // proves a real switch.
  ASSERT_TRUE(windows.ActivateWindowByTitle("Fendrel probe"));
  // UTF-8 for the start of the title. The literal is split because "e" would otherwise extend the
  // \x9F escape.
  ASSERT_TRUE(
      windows.ActivateWindowByTitle("Gr\xC3\xBC\xC3\x9F"
                                    "e \xE2\x82\xAC"));
  EXPECT_EQ(Foreground(windows), accented.get());
}

TEST(WindowSystemTest, WaitingMessagesAreHandledAndAQuitIsLeftForTheMainLoop) {
  platform::win32::Win32WindowSystem windows;
  ProbeWindow window(L"Fendrel probe");
  probe_messages_seen = 0;
  PostMessageW(window.get(), kProbeMessage, 0, 0);
  PostMessageW(window.get(), kProbeMessage, 0, 0);
  // The quit is retrieved only after the posted messages, so both probes come first.
  PostQuitMessage(7);

  windows.ProcessWaitingMessages();

  EXPECT_EQ(probe_messages_seen, 2);
  MSG message;
  // PM_REMOVE also keeps the quit from reaching later tests on this thread.
  ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(message.wParam, 7u);
}

}  // namespace
}  // namespace fendrel::wintest
