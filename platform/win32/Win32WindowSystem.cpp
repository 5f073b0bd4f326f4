/*
 * Finds top-level windows by class or title, brings one forward, and empties the calling thread's
 * message queue. The title search passes a TitleSearch on the caller's stack through EnumWindows
 * to VisitWindow, which records its matches there; the enumeration ends before the call returns,
 * so the pointer stays valid.
 */
#include "platform/win32/Win32WindowSystem.h"

#include <windows.h>

#include "platform/win32/WideText.h"

namespace fendrel::platform::win32 {
namespace {

struct TitleSearch {
  std::wstring title;
  HWND exact = nullptr;
  HWND prefix = nullptr;
};

bool EqualIgnoringCase(const wchar_t* a, int a_length, const wchar_t* b, int b_length) {
  return CompareStringOrdinal(a, a_length, b, b_length, TRUE) == CSTR_EQUAL;
}

BOOL CALLBACK VisitWindow(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<TitleSearch*>(data);
  if (!IsWindowVisible(window)) return TRUE;
  int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  // The title may change between the two calls, so the text is cut to the length actually copied.
  length = GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(length));

  const int wanted = static_cast<int>(search->title.size());
  if (EqualIgnoringCase(text.data(), length, search->title.data(), wanted)) {
    search->exact = window;
    // Ends the enumeration, as nothing can beat an exact title.
    return FALSE;
  }
  // Keeps the first prefix match but goes on, since an exact one may follow. The length test keeps
  // the comparison inside the text.
  if (search->prefix == nullptr && length > wanted &&
      EqualIgnoringCase(text.data(), wanted, search->title.data(), wanted)) {
    search->prefix = window;
  }
  return TRUE;
}

}  // namespace

bool Win32WindowSystem::TopLevelWindowExists(const std::string& window_class) {
  return FindWindowA(window_class.c_str(), nullptr) != nullptr;
}

bool Win32WindowSystem::ActivateWindowByTitle(const std::string& title) {
  TitleSearch search;
  search.title = Widen(title);
  EnumWindows(VisitWindow, reinterpret_cast<LPARAM>(&search));
  HWND window = search.exact != nullptr ? search.exact : search.prefix;
  if (window == nullptr) return false;
  // Taking the foreground does not restore a minimised window, so that is done first.
  if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
  // The system may refuse the change, so false does not prove that the window is missing.
  return SetForegroundWindow(window) != FALSE;
}

void Win32WindowSystem::ProcessWaitingMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // The quit belongs to the main loop; leave it for that loop to see.
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace fendrel::platform::win32
