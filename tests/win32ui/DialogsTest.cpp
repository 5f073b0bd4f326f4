// The message boxes and the open-file dialog, answered from another thread
// as a user would answer them.

#include <windows.h>
// After windows.h, which they need.
#include <commdlg.h>
#include <dlgs.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/UserPrompt.h"
#include "tests/win32ui/ToolkitTestSupport.h"
#include "ui/common/FileDialog.h"
#include "ui/main/MainLayout.h"

namespace fendrel::ui::win32::test {

namespace {

using Dialogs = ToolkitTest;

// Drops each '&', the mark Windows uses for a button's access key, so that a caption held as
// "&Yes" compares equal to the plain "Yes" in the cases below.
std::wstring WithoutAmpersands(std::wstring text) {
  text.erase(std::remove(text.begin(), text.end(), L'&'), text.end());
  return text;
}

// Findings copied out while the box is open. Its windows are gone once the prompt has returned, so
// the checks afterwards work on this copy.
struct Seen {
  std::vector<std::wstring> texts;
  std::vector<std::wstring> buttons;
  bool icon = false;
  bool button_fits = true;  // every caption fits its button
};

// Must run while the box is open, since it asks the live windows for their texts, fonts and icon.
Seen Look(HWND box) {
  Seen seen;
  seen.texts = ChildTexts(box, L"Static");
  for (const std::wstring& caption : ChildTexts(box, L"Button")) {
    seen.buttons.push_back(WithoutAmpersands(caption));
    // Looked up by the caption as the window holds it, ampersand included; the stripped form is
    // for comparing.
    HWND button = ChildWithText(box, caption);
    RECT place{};
    GetClientRect(button, &place);
    HDC dc = GetDC(button);
    // A fresh device context has the system font selected, so the button's own font is put in
    // before measuring. The old one goes back before the context is released.
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(button, WM_GETFONT, 0, 0)));
    SIZE text{};
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &text);
    SelectObject(dc, old);
    ReleaseDC(button, dc);
    // A client rectangle starts at 0, so its right side is the button's width. A caption too wide
    // fails here with both numbers, and the flag lets the caller's check fail too.
    if (text.cx > place.right) {
      seen.button_fits = false;
      ADD_FAILURE() << "caption " << text.cx << " wide, button " << place.right;
    }
  }
  // The callback captures nothing, so that it converts to the plain function pointer the call
  // takes; the address of the flag travels through the LPARAM instead. Returning TRUE keeps the
  // enumeration going.
  EnumChildWindows(
      box,
      [](HWND child, LPARAM icon) {
        // The style says the control is meant for an icon, the message says it holds one. Both are
        // needed for the box to count as having an icon.
        if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON &&
            SendMessageW(child, STM_GETICON, 0, 0) != 0)
          *reinterpret_cast<bool*>(icon) = true;
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&seen.icon));
  return seen;
}

// The first four fields are passed to the prompt, in UTF-8 and with a bare \r between lines. The
// others say what the box must show for them, in UTF-16, which button to press and the answer that
// must come back.
struct PromptCase {
  std::string text;
  std::string title;
  UserPrompt::Buttons buttons;
  UserPrompt::Icon icon;
  std::wstring shown_title;
  std::wstring shown_text;
  std::vector<std::wstring> shown_buttons;
  // Written without an ampersand, as the captions are stripped before they are compared with it.
  std::wstring pressed;
  UserPrompt::Answer answer;
};

TEST_F(Dialogs, MessageBoxesShowTheTextButtonsIconAndTitleAndGiveTheAnswer) {
  using B = UserPrompt::Buttons;
  using I = UserPrompt::Icon;
  using A = UserPrompt::Answer;
  const PromptCase cases[] = {
      {"Both Netscape Navigator\rand Internet Explorer are\rnot found on your computer\r\r"
       "Fendrel will not function !",
       "",
       B::Ok,
       I::Critical,
       L"Fendrel",
       L"Both Netscape Navigator\r\nand Internet Explorer are\r\nnot found on your computer\r\n\r\n"
       L"Fendrel will not function !",
       {L"OK"},
       L"OK",
       A::Ok},
      {"Delete this entry ?",
       "Fendrel",
       B::YesNo,
       I::Critical,
       L"Fendrel",
       L"Delete this entry ?",
       {L"Yes", L"No"},
       L"No",
       A::No},
      {"Delete this entry ?",
       "",
       B::YesNo,
       I::None,
       L"Fendrel",
       L"Delete this entry ?",
       {L"Yes", L"No"},
       L"Yes",
       A::Yes},
      {"Cannot save C:\\fendrel.ini\rAccess denied",
       "Fendrel \xE2\x80\x93 save",
       B::RetryQuit,
       I::Critical,
       L"Fendrel \u2013 save",
       L"Cannot save C:\\fendrel.ini\r\nAccess denied",
       {L"Retry", L"Quit without saving"},
       L"Quit without saving",
       A::Quit},
      {"Cannot save",
       "",
       B::RetryQuit,
       I::None,
       L"Fendrel",
       L"Cannot save",
       {L"Retry", L"Quit without saving"},
       L"Retry",
       A::Retry},
  };
  Win32BuiltWindow& main = BuildShown(MainWindowLayout());
  for (const PromptCase& prompt : cases) {
    SCOPED_TRACE(prompt.text);
    Seen seen;
    bool owned = false;
    UserPrompt::Answer answer;
    {
      // The watcher has to exist before the prompt is shown, because Show gives its answer only
      // after a button was pressed. The lambda fills the locals by reference, and they are read
      // after this block has ended.
      DialogWatcher watcher(prompt.shown_title, [&](HWND box) {
        seen = Look(box);
        owned = GetWindow(box, GW_OWNER) == main.Handle();
        for (const std::wstring& caption : ChildTexts(box, L"Button")) {
          if (WithoutAmpersands(caption) == prompt.pressed) {
            // Posted, not sent, so that the callback does not wait inside the click that closes
            // the box.
            PostMessageW(ChildWithText(box, caption), BM_CLICK, 0, 0);
          }
        }
      });
      answer = toolkit_.Prompt().Show(prompt.text, prompt.title, prompt.buttons, prompt.icon);
      EXPECT_TRUE(watcher.Answered());
    }
    EXPECT_EQ(answer, prompt.answer);
    // Searched for, not compared as a whole list, because the box can have other static controls,
    // such as the one that holds the icon.
    EXPECT_NE(std::find(seen.texts.begin(), seen.texts.end(), prompt.shown_text), seen.texts.end());
    EXPECT_EQ(seen.buttons, prompt.shown_buttons);
    EXPECT_TRUE(seen.button_fits);
    EXPECT_EQ(seen.icon, prompt.icon == I::Critical);
    EXPECT_TRUE(owned);
    // Puts the main window in front again and handles what is still queued, so that each case
    // starts from the same state.
    main.Frame().Activate();
    Pump();
  }
}

// Two rounds on one dialog object: the first accepts a file and must store its full path, the
// second cancels and must store nothing.
TEST_F(Dialogs, TheFileDialogStartsWhereAskedAndLeavesTheNameAsItWasOnCancel) {
  TempFolder folder;
  WriteBitmap(folder / L"picked.bmp", 4, 4, RGB(255, 0, 0));
  BuildShown(MainWindowLayout());
  FileDialog& files = toolkit_.Files();
  files.InitialDir = platform::win32::Narrow(folder.native());
  files.Filter = "*.bmp";
  files.Flags = 4;
  files.DialogTitle = "Pick a logo \xE2\x80\x93 Fendrel";
  files.FileName = "";

  std::wstring shown_folder;
  std::wstring shown_filter;
  {
    DialogWatcher watcher(L"Pick a logo \u2013 Fendrel", [&](HWND dialog) {
      wchar_t path[MAX_PATH] = {};
      // The buffer starts zeroed, so if the dialog gives no folder the string stays empty and the
      // comparison below fails.
      SendMessageW(dialog, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(path));
      shown_folder = path;
      wchar_t filter[256] = {};
      GetDlgItemTextW(dialog, cmb1, filter, 256);
      shown_filter = filter;
      // The name box is a combo box in the explorer-style dialog.
      HWND name = GetDlgItem(dialog, cmb13);
      // Just the bare name is entered. The full path expected below therefore shows that the
      // dialog joined it to the folder it started in.
      SetWindowTextW(name != nullptr ? name : GetDlgItem(dialog, edt1), L"picked.bmp");
      PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    });
    files.ShowOpen();
    EXPECT_TRUE(watcher.Answered());
  }
  // Compared without regard to case, as Windows treats paths.
  EXPECT_EQ(_wcsicmp(shown_folder.c_str(), folder.native().c_str()), 0)
      << platform::win32::Narrow(shown_folder);
  EXPECT_EQ(shown_filter, L"*.bmp");
  EXPECT_EQ(files.FileName, platform::win32::Narrow(folder / L"picked.bmp"));

  // A value different from the path the first round stored, so that a name written on cancel would
  // be noticed.
  files.FileName = "kept.bmp";
  {
    DialogWatcher watcher(L"Pick a logo \u2013 Fendrel",
                          [](HWND dialog) { PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0); });
    files.ShowOpen();
    EXPECT_TRUE(watcher.Answered());
  }
  EXPECT_EQ(files.FileName, "kept.bmp");
}

}  // namespace

}  // namespace fendrel::ui::win32::test
