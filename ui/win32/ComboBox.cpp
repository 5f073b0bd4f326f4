#include "ui/win32/ComboBox.h"

#include <commctrl.h>

#include "platform/win32/WideText.h"
#include "ui/win32/WindowText.h"

namespace fendrel::ui::win32 {

int ComboCount(HWND combo) {
  const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
  return count == CB_ERR ? 0 : static_cast<int>(count);
}

std::string ComboLine(HWND combo, int index) {
  const LRESULT length = SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length == CB_ERR) return {};
  // The reported length leaves out the terminating null that CB_GETLBTEXT writes, hence one more;
  // the resize below cuts it off again.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const LRESULT copied = SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(index),
                                      reinterpret_cast<LPARAM>(text.data()));
  text.resize(copied == CB_ERR ? 0 : static_cast<std::size_t>(copied));
  return platform::win32::Narrow(text);
}

void AddComboLine(HWND combo, const std::string& line) {
  const std::wstring wide = platform::win32::Widen(line);
  SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

std::vector<HWND> ComboParts(HWND combo) {
  COMBOBOXINFO info{};
  info.cbSize = sizeof(info);
  std::vector<HWND> parts;
  if (GetComboBoxInfo(combo, &info)) {
    // A combo box without an edit field can name itself here, and it is not a part of its own.
    if (info.hwndItem != nullptr && info.hwndItem != combo) parts.push_back(info.hwndItem);
    if (info.hwndList != nullptr) parts.push_back(info.hwndList);
  }
  return parts;
}

void ClearComboList(HWND combo) {
  // Emptying the list empties the edit field too.
  const std::string text = TextOf(combo);
  // The result packs start and end into its low and high words, the form CB_SETEDITSEL takes back.
  // It is restored after the text, since setting text moves the cursor.
  const LRESULT selection = SendMessageW(combo, CB_GETEDITSEL, 0, 0);
  SendMessageW(combo, CB_RESETCONTENT, 0, 0);
  SetTextOf(combo, text);
  SendMessageW(combo, CB_SETEDITSEL, 0, selection);
}

namespace {

int BoxHeight(HWND combo) {
  RECT box{};
  GetWindowRect(combo, &box);
  return box.bottom - box.top;
}

// A combo box is created with the height of its open list; this makes the
// closed box `height` pixels tall. The field's height as read back need not
// be the height that was set (under Wine the box grows by two more), so the
// box is measured after each try. What the last box added to the height set
// is kept: the next box is right at the first try, and each try costs a
// round of sizing its list.
void FitComboHeight(HWND combo, int height) {
  static int frame = -1;
  const LRESULT field = SendMessageW(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
  if (field == CB_ERR) return;
  int error = BoxHeight(combo) - height;
  if (error == 0) return;
  int asked = frame >= 0 ? height - frame : static_cast<int>(field) - error;
  for (int tries = 0; tries < 3 && asked > 0; ++tries) {
    SendMessageW(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), asked);
    const int box = BoxHeight(combo);
    frame = box - asked;
    error = box - height;
    if (error == 0) return;
    asked -= error;
  }
}

}  // namespace

HWND CreateComboBox(const ControlSite& site, DWORD style, int list_lines) {
  ControlSite open = site;
  // Ten lines add 180 units before scaling; only this copy grows, so site.place still holds the
  // closed height for the fitting below.
  open.place.bottom += ScaledPixels(list_lines * 18, site.dpi);
  HWND combo = CreateControlWindow(open, WC_COMBOBOXW, style | WS_VSCROLL | WS_TABSTOP, 0, "");
  if (combo != nullptr) FitComboHeight(combo, site.place.bottom - site.place.top);
  return combo;
}

void RescaleComboBox(HWND combo, const RECT& place, HFONT font, int list_lines, int dpi) {
  // The font comes first because a new one can change the field's height, which the fitting at the
  // end then corrects.
  SendMessageW(combo, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  const int height = place.bottom - place.top;
  SetWindowPos(combo, nullptr, place.left, place.top, place.right - place.left,
               height + ScaledPixels(list_lines * 18, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
  FitComboHeight(combo, height);
}

}  // namespace fendrel::ui::win32
