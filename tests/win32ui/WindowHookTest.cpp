// The program's own subclassing of controls, and controls sent to the back
// when the program next turns to its messages.

#include <string>
#include <vector>

#include "tests/win32ui/ToolkitTestSupport.h"
#include "ui/win32/Stacking.h"
#include "ui/win32/WindowHook.h"

namespace fendrel::ui::win32::test {

namespace {

constexpr UINT kProbe = WM_APP + 7;
std::vector<std::string> heard;

std::string Entry(const char* who, WPARAM depth) { return who + std::to_string(depth); }

LRESULT CALLBACK OwnProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kProbe) {
    heard.push_back(Entry("own", wparam));
    return 42;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

// Names itself by its data; on a probe of depth 1, "B" first sends the window
// a probe of depth 0, so that a chain runs inside the chain.
LRESULT CALLBACK Named(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                       DWORD_PTR name) {
  if (message == kProbe) {
    const char* who = reinterpret_cast<const char*>(name);
    heard.push_back(Entry(who, wparam));
    if (std::string(who) == "B" && wparam == 1) SendMessageW(window, kProbe, 0, 0);
  }
  if (message == WM_NCDESTROY) heard.push_back(Entry("gone", 0));
  return NextHook(window, message, wparam, lparam);
}

// Lets go of the window at its first probe, and passes that probe on.
LRESULT CALLBACK Once(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                      DWORD_PTR) {
  if (message == kProbe) {
    heard.push_back(Entry("once", wparam));
    UnhookWindow(window, &Once, id);
  }
  return NextHook(window, message, wparam, lparam);
}

HWND OwnWindow() {
  WNDCLASSEXW type{};
  type.cbSize = sizeof(type);
  type.lpfnWndProc = &OwnProc;
  type.hInstance = GetModuleHandleW(nullptr);
  type.lpszClassName = L"FendrelHookProbe";
  RegisterClassExW(&type);
  return CreateWindowExW(0, L"FendrelHookProbe", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

std::vector<std::string> Heard(HWND window, WPARAM depth, LRESULT expected = 42) {
  heard.clear();
  EXPECT_EQ(SendMessageW(window, kProbe, depth, 0), expected);
  return heard;
}

using List = std::vector<std::string>;

}  // namespace

TEST(WindowHook, HooksRunLastHookedFirstDownToTheWindowsOwnProcedure) {
  HWND window = OwnWindow();
  ASSERT_NE(window, nullptr);
  static const char kA[] = "A";
  static const char kB[] = "B";
  ASSERT_TRUE(HookWindow(window, &Named, 1, reinterpret_cast<DWORD_PTR>(kA)));
  ASSERT_TRUE(HookWindow(window, &Named, 2, reinterpret_cast<DWORD_PTR>(kB)));
  EXPECT_EQ(Heard(window, 0), (List{"B0", "A0", "own0"}));
  // A message sent from inside a hook runs the whole chain, and the outer one
  // goes on where it was.
  EXPECT_EQ(Heard(window, 1), (List{"B1", "B0", "A0", "own0", "A1", "own1"}));

  // Hooked again under its number, a hook takes the new data and stays one.
  static const char kC[] = "C";
  ASSERT_TRUE(HookWindow(window, &Named, 1, reinterpret_cast<DWORD_PTR>(kC)));
  EXPECT_EQ(Heard(window, 0), (List{"B0", "C0", "own0"}));

  // A hook let go of inside its own message passes that message on, and is
  // not asked again.
  ASSERT_TRUE(HookWindow(window, &Once, 3, 0));
  EXPECT_EQ(Heard(window, 0), (List{"once0", "B0", "C0", "own0"}));
  EXPECT_EQ(Heard(window, 0), (List{"B0", "C0", "own0"}));

  UnhookWindow(window, &Named, 2);
  EXPECT_EQ(Heard(window, 0), (List{"C0", "own0"}));
  heard.clear();
  DestroyWindow(window);
  EXPECT_EQ(heard, (List{"gone0"}));
}

TEST(WindowHook, WithNoHookLeftTheWindowHasItsOwnProcedureBack) {
  HWND window = OwnWindow();
  ASSERT_NE(window, nullptr);
  static const char kA[] = "A";
  ASSERT_TRUE(HookWindow(window, &Named, 1, reinterpret_cast<DWORD_PTR>(kA)));
  EXPECT_NE(GetWindowLongPtrW(window, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&OwnProc));
  UnhookWindow(window, &Named, 1);
  EXPECT_EQ(GetWindowLongPtrW(window, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&OwnProc));
  EXPECT_EQ(Heard(window, 0), (List{"own0"}));
  DestroyWindow(window);
  EXPECT_FALSE(HookWindow(window, &Named, 1, reinterpret_cast<DWORD_PTR>(kA)));
}

namespace {

int moves = 0;

LRESULT CALLBACK CountMoves(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                            DWORD_PTR) {
  if (message == WM_WINDOWPOSCHANGING) ++moves;
  return NextHook(window, message, wparam, lparam);
}

// The last `count` children of `parent`, from the top of the stacking down.
std::vector<HWND> Back(HWND parent, int count) {
  std::vector<HWND> back;
  for (HWND at = GetWindow(GetWindow(parent, GW_CHILD), GW_HWNDLAST);
       at != nullptr && static_cast<int>(back.size()) < count; at = GetWindow(at, GW_HWNDPREV)) {
    back.insert(back.begin(), at);
  }
  return back;
}

}  // namespace

using Stacking = ToolkitTest;

TEST_F(Stacking, ControlsSentBackLieThereInTheOrderSentAndNoneMovesWhenTheyLieSoAlready) {
  HWND parent = OwnWindow();
  ASSERT_NE(parent, nullptr);
  std::vector<HWND> kids;
  for (int i = 0; i < 5; ++i) {
    kids.push_back(CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, i * 2, 0, 4, 4, parent,
                                   nullptr, GetModuleHandleW(nullptr), nullptr));
    ASSERT_NE(kids.back(), nullptr);
    HookWindow(kids.back(), &CountMoves, 1, 0);
  }
  ShowWindow(parent, SW_SHOWNA);
  const std::vector<HWND> before = Back(parent, 5);

  // Nothing moves before the program turns to its messages.
  SendToBackSoon(kids[1]);
  SendToBackSoon(kids[3]);
  SendToBackSoon(kids[0]);
  EXPECT_EQ(Back(parent, 5), before);
  toolkit_.ProcessWaiting();
  EXPECT_EQ(Back(parent, 3), (std::vector<HWND>{kids[1], kids[3], kids[0]}));

  // The same again: they lie there, and none moves.
  moves = 0;
  SendToBackSoon(kids[1]);
  SendToBackSoon(kids[3]);
  SendToBackSoon(kids[0]);
  ApplyStacking();
  EXPECT_EQ(moves, 0);
  EXPECT_EQ(Back(parent, 3), (std::vector<HWND>{kids[1], kids[3], kids[0]}));

  // One sent twice goes where the last time puts it; one gone is left out.
  SendToBackSoon(kids[4]);
  SendToBackSoon(kids[2]);
  SendToBackSoon(kids[4]);
  SendToBackSoon(kids[1]);
  DestroyWindow(kids[1]);
  ApplyStacking();
  EXPECT_EQ(Back(parent, 2), (std::vector<HWND>{kids[2], kids[4]}));
  DestroyWindow(parent);
}

}  // namespace fendrel::ui::win32::test
