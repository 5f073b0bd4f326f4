/*
 * Makes a window that holds other controls and draws itself as an etched frame with a caption, a
 * raised panel or a plain page. Create stores the object's address in the window's user data, and
 * Proc reads it back for each message. Messages from the held controls go to the shared
 * ParentMessages object first; what it declines, and what the window gets while no address is
 * stored, falls to the system's default handling.
 */
#include "ui/win32/ContainerControl.h"

#include <memory>

#include "platform/win32/WideText.h"

namespace fendrel::ui::win32 {

namespace {

constexpr wchar_t kClassName[] = L"FendrelContainer";

bool FromControls(UINT message) {
  switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::unique_ptr<ContainerControl> ContainerControl::Create(const ControlSite& site, Look look,
                                                           ParentMessages& top) {
  RegisterOwnClass(kClassName, &Proc);
  // Tab and arrow keys go on into the controls it holds.
  HWND window = CreateControlWindow(site, kClassName, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, "");
  if (window == nullptr) return nullptr;
  std::unique_ptr<ContainerControl> container(new ContainerControl(
      window, look, top, platform::win32::Widen(site.layout->caption), site.font, site.dpi));
  // Messages sent while the window is being created, the first WM_SETFONT among them, come before
  // this line and get default handling. That is why the font is also passed to the constructor.
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(container.get()));
  container->colours.surroundings = site.surroundings;
  return container;
}

// The container's own colour if it has one, else that of what it stands on, so that it blends in.
HBRUSH ContainerControl::Background() const {
  return colours.background_brush != nullptr ? colours.background_brush
                                             : colours.surroundings_brush;
}

void ContainerControl::Paint(HDC dc) const {
  RECT client{};
  GetClientRect(window_, &client);
  if (look_ == Look::Panel) {
    DrawEdge(dc, &client, EDGE_RAISED, BF_RECT);
    return;
  }
  if (look_ != Look::Frame) return;
  // An etched line around, broken at the top by the caption.
  HGDIOBJ old_font = SelectObject(dc, font_ != nullptr ? font_ : GetStockObject(DEFAULT_GUI_FONT));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  RECT edge = client;
  // The top line runs through the middle of the caption: with text 16 pixels high it lies 8 pixels
  // down.
  edge.top += metrics.tmHeight / 2;
  DrawEdge(dc, &edge, EDGE_ETCHED, BF_RECT);
  if (!caption_.empty()) {
    SIZE size{};
    GetTextExtentPoint32W(dc, caption_.c_str(), static_cast<int>(caption_.size()), &size);
    const int indent = ScaledPixels(8, dpi_);
    // At 144 dots per inch a caption 60 pixels wide gets a box from 12 to 75: an indent of 12, the
    // text, and 3 spare. Filling the box wipes out the etched line behind the text.
    RECT text{indent, 0, indent + size.cx + ScaledPixels(2, dpi_), metrics.tmHeight};
    FillRect(dc, &text, Background());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colours.text.value_or(GetSysColor(COLOR_BTNTEXT)));
    DrawTextW(dc, caption_.c_str(), static_cast<int>(caption_.size()), &text,
              DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
  }
  SelectObject(dc, old_font);
}

LRESULT CALLBACK ContainerControl::Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* container = reinterpret_cast<ContainerControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (container == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  LRESULT result = 0;
  if (FromControls(message) && container->top_.FromControl(message, wparam, lparam, result)) {
    return result;
  }
  switch (message) {
    case WM_ERASEBKGND: {
      RECT client{};
      GetClientRect(window, &client);
      FillRect(reinterpret_cast<HDC>(wparam), &client, container->Background());
      return 1;
    }
    case WM_PAINT: {
      PaintWindow(window, [container](HDC dc) { container->Paint(dc); });
      return 0;
    }
    case WM_SETFONT:
      container->font_ = reinterpret_cast<HFONT>(wparam);
      // The low word says whether to redraw at once.
      if (LOWORD(lparam) != 0) InvalidateRect(window, nullptr, TRUE);
      return 0;
    case WM_NCDESTROY:
      // The window's last message: from here on Proc must not reach the object through the window.
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      break;
    default:
      break;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace fendrel::ui::win32
