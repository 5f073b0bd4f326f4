#include "ui/win32/Win32UserPrompt.h"

#include <windows.h>

#include <algorithm>

#include "platform/win32/WideText.h"
#include "ui/win32/Stacking.h"
#include "ui/win32/WindowText.h"

namespace fendrel::ui::win32 {

namespace {

using platform::win32::Widen;

// The message box offers Retry and Cancel; a hook gives Cancel its caption,
// and room for it, as the box is set up.
thread_local HHOOK cancel_hook = nullptr;

void MakeRoomForCaption(HWND box, HWND retry, HWND cancel, const std::wstring& caption) {
  HDC dc = GetDC(cancel);
  // Text is measured in the button's own font; a fresh device context would otherwise measure with
  // the system font.
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(cancel, WM_GETFONT, 0, 0)));
  SIZE text{};
  GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &text);
  SelectObject(dc, old);
  ReleaseDC(cancel, dc);

  RECT retry_place{};
  RECT cancel_place{};
  GetWindowRect(retry, &retry_place);
  GetWindowRect(cancel, &cancel_place);
  // SetWindowPos places child windows in the parent's client coordinates, so both screen
  // rectangles are converted, each as two points.
  MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&retry_place), 2);
  MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&cancel_place), 2);
  const int needed = text.cx + 24;
  const int cancel_width = cancel_place.right - cancel_place.left;
  if (needed <= cancel_width) return;

  const int retry_width = retry_place.right - retry_place.left;
  const int gap = std::max(6, static_cast<int>(cancel_place.left - retry_place.right));
  const int row = retry_width + gap + needed;
  RECT client{};
  GetClientRect(box, &client);
  const int margin = 12;
  // With a client width of 200, Retry 88 wide, a gap of 6 and 144 needed, the row is 238; with
  // margins that makes 262, so the box grows by 62 and moves left by 31 to stay centred.
  if (row + 2 * margin > client.right) {
    RECT outer{};
    GetWindowRect(box, &outer);
    const int grow = row + 2 * margin - client.right;
    SetWindowPos(box, nullptr, outer.left - grow / 2, outer.top, outer.right - outer.left + grow,
                 outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
    GetClientRect(box, &client);
  }
  const int left = (client.right - row) / 2;
  const int height = cancel_place.bottom - cancel_place.top;
  SetWindowPos(retry, nullptr, left, retry_place.top, retry_width, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(cancel, nullptr, left + retry_width + gap, cancel_place.top, needed, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

// Once the box has laid itself out, its second button is renamed and
// widened for the new caption.
LRESULT CALLBACK RenameCancel(int code, WPARAM wparam, LPARAM lparam) {
  // Kept locally because the shared handle is cleared below, before the call is passed on.
  HHOOK hook = cancel_hook;
  const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lparam);
  // This hook type runs after the window procedure has handled the message, so the buttons already
  // exist here.
  if (code == HC_ACTION && call->message == WM_INITDIALOG) {
    HWND box = call->hwnd;
    HWND cancel = GetDlgItem(box, IDCANCEL);
    HWND retry = GetDlgItem(box, IDRETRY);
    // Requiring both buttons leaves the hook in place when another dialog on this thread
    // initialises first.
    if (cancel != nullptr && retry != nullptr) {
      const std::wstring caption = Widen(kQuitWithoutSaving);
      SetWindowTextW(cancel, caption.c_str());
      MakeRoomForCaption(box, retry, cancel, caption);
      UnhookWindowsHookEx(hook);
      cancel_hook = nullptr;
    }
  }
  return CallNextHookEx(hook, code, wparam, lparam);
}

UINT Style(UserPrompt::Buttons buttons, UserPrompt::Icon icon) {
  UINT style = MB_SETFOREGROUND;
  if (icon == UserPrompt::Icon::Critical) style |= MB_ICONSTOP;
  switch (buttons) {
    case UserPrompt::Buttons::Ok:
      return style | MB_OK;
    case UserPrompt::Buttons::YesNo:
      return style | MB_YESNO;
    case UserPrompt::Buttons::RetryQuit:
      return style | MB_RETRYCANCEL;
  }
  return style;
}

}  // namespace

UserPrompt::Answer Win32UserPrompt::Show(const std::string& text, const std::string& title,
                                         Buttons buttons, Icon icon) {
  const std::wstring lines = WithLineBreaks(Widen(text));
  const std::wstring caption = Widen(title.empty() ? std::string(kAppTitle) : title);
  // Owned by the active window, the box stays above it, also when that
  // window stays on top; with none, it blocks every window of the program.
  HWND owner = GetActiveWindow();
  UINT style = Style(buttons, icon);
  if (owner == nullptr) style |= MB_TASKMODAL;
  if (buttons == Buttons::RetryQuit) {
    cancel_hook =
        SetWindowsHookExW(WH_CALLWNDPROCRET, &RenameCancel, nullptr, GetCurrentThreadId());
  }
  // The box's own loop paints the windows behind it.
  ApplyStacking();
  const int answer = MessageBoxW(owner, lines.c_str(), caption.c_str(), style);
  if (cancel_hook != nullptr) {
    UnhookWindowsHookEx(cancel_hook);
    cancel_hook = nullptr;
  }
  switch (buttons) {
    case Buttons::Ok:
      return Answer::Ok;
    case Buttons::YesNo:
      return answer == IDYES ? Answer::Yes : Answer::No;
    case Buttons::RetryQuit:
      return answer == IDRETRY ? Answer::Retry : Answer::Quit;
  }
  return Answer::Ok;
}

}  // namespace fendrel::ui::win32
