#include "ui/win32/KeywordBoxControl.h"

#include <memory>

#include "platform/win32/WideText.h"
#include "ui/win32/ComboBox.h"
#include "ui/win32/WindowHook.h"
#include "ui/win32/WindowText.h"

namespace fendrel::ui::win32 {

namespace {

constexpr UINT_PTR kFieldSubclass = 1;
constexpr UINT_PTR kBoxSubclass = 2;
constexpr int kListLines = 6;

bool Held(int key) { return (GetKeyState(key) & 0x8000) != 0; }

// The keys that open the list.
bool OpensList(UINT message, WPARAM key) {
  if (message == WM_KEYDOWN) return key == VK_F4;
  return message == WM_SYSKEYDOWN && (key == VK_DOWN || key == VK_UP);
}

}  // namespace

std::unique_ptr<KeywordBoxControl> KeywordBoxControl::Create(const ControlSite& site) {
  HWND window = CreateComboBox(site, CBS_DROPDOWN | CBS_AUTOHSCROLL, kListLines);
  if (window == nullptr) return nullptr;
  std::unique_ptr<KeywordBoxControl> control(new KeywordBoxControl(window));
  COMBOBOXINFO info{};
  info.cbSize = sizeof(info);
  if (GetComboBoxInfo(window, &info) && info.hwndItem != nullptr) {
    control->field_ = info.hwndItem;
    HookWindow(control->field_, &FieldProc, kFieldSubclass,
               reinterpret_cast<DWORD_PTR>(control.get()));
  }
  HookWindow(window, &BoxProc, kBoxSubclass, 0);
  return control;
}

KeywordBoxControl::~KeywordBoxControl() {
  if (field_ != nullptr && IsWindow(field_)) UnhookWindow(field_, &FieldProc, kFieldSubclass);
}

// An empty history has no list to show: the button and the keys that open
// the list do nothing, as an empty list does in the Linux program, where the
// system would show an empty list of the full height.
LRESULT CALLBACK KeywordBoxControl::BoxProc(HWND box, UINT message, WPARAM wparam, LPARAM lparam,
                                            UINT_PTR /*id*/, DWORD_PTR /*self*/) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (ComboCount(box) > 0) break;
      SetFocus(box);
      return 0;
    case CB_SHOWDROPDOWN:
      if (wparam != FALSE && ComboCount(box) == 0) return TRUE;
      break;
    case WM_NCDESTROY:
      UnhookWindow(box, &BoxProc, kBoxSubclass);
      break;
    default:
      break;
  }
  return NextHook(box, message, wparam, lparam);
}

std::string KeywordBoxControl::Text() const { return TextOf(window_); }

void KeywordBoxControl::SetText(const std::string& text) { SetTextOf(window_, text); }

void KeywordBoxControl::SetItems(const std::vector<std::string>& items) {
  ClearComboList(window_);
  for (const std::string& item : items) {
    const std::wstring wide = platform::win32::Widen(item);
    SendMessageW(window_, CB_INSERTSTRING, static_cast<WPARAM>(-1),
                 reinterpret_cast<LPARAM>(wide.c_str()));
  }
}

std::vector<std::string> KeywordBoxControl::Items() const {
  std::vector<std::string> items;
  const int count = ComboCount(window_);
  for (int i = 0; i < count; ++i) items.push_back(ComboLine(window_, i));
  return items;
}

std::vector<HWND> KeywordBoxControl::Parts() const { return ComboParts(window_); }

// The edit field asks the dialog keys for Enter, so that it reaches the field
// instead of pressing a button, and reports each press that is not a repeat.
LRESULT CALLBACK KeywordBoxControl::FieldProc(HWND field, UINT message, WPARAM wparam,
                                              LPARAM lparam, UINT_PTR /*id*/, DWORD_PTR self) {
  auto* box = reinterpret_cast<KeywordBoxControl*>(self);
  if (OpensList(message, wparam) && ComboCount(box->window_) == 0) return 0;
  switch (message) {
    case WM_GETDLGCODE: {
      LRESULT code = NextHook(field, message, wparam, lparam);
      const auto* pending = reinterpret_cast<const MSG*>(lparam);
      if (pending != nullptr && pending->message == WM_KEYDOWN && pending->wParam == VK_RETURN) {
        code |= DLGC_WANTALLKEYS;
      }
      return code;
    }
    case WM_KEYDOWN:
      if (wparam == VK_RETURN) {
        const bool repeat = (lparam & (1 << 30)) != 0;
        const LRESULT result = NextHook(field, message, wparam, lparam);
        if (!repeat && !Held(VK_CONTROL) && !Held(VK_SHIFT) && !Held(VK_MENU) && box->on_enter_) {
          box->on_enter_();
        }
        return result;
      }
      break;
    case WM_CHAR:
      // A single-line field beeps at the line break Enter types.
      if (wparam == L'\r' || wparam == L'\n') return 0;
      break;
    case WM_NCDESTROY:
      UnhookWindow(field, &FieldProc, kFieldSubclass);
      box->field_ = nullptr;
      break;
    default:
      break;
  }
  return NextHook(field, message, wparam, lparam);
}

void KeywordBoxControl::Rescale(const RECT& place, HFONT font, int dpi) {
  RescaleComboBox(window_, place, font, kListLines, dpi);
}

}  // namespace fendrel::ui::win32
