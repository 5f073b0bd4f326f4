/*
 * Shows a picture in a window of its own class, either stretched to the window or with the window
 * sized to the picture. Every change of picture goes through Show, which stores it, fits the
 * window and asks for a repaint. Proc finds the object through the window's user data, which
 * Create sets and WM_NCDESTROY clears.
 */
#include "ui/win32/ImageControl.h"

#include <memory>

#include "ui/win32/Units.h"

namespace fendrel::ui::win32 {

namespace {

constexpr wchar_t kClassName[] = L"FendrelPicture";

}  // namespace

std::unique_ptr<ImageControl> ImageControl::Create(const ControlSite& site, Sizing sizing) {
  RegisterOwnClass(kClassName, &Proc);
  HWND window =
      CreateControlWindow(site, kClassName, 0, site.layout->border ? WS_EX_STATICEDGE : 0, "");
  if (window == nullptr) return nullptr;
  std::unique_ptr<ImageControl> image(new ImageControl(window, sizing, site.dpi));
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(image.get()));
  image->colours.surroundings = site.surroundings;
  if (site.layout->art != Art::None) {
    // Built-in art is given the colour it will stand on: the control's own background if it has
    // one, else the surroundings.
    image->Show(Picture::FromArt(site.layout->art, site.layout->background
                                                     ? ColourRef(*site.layout->background)
                                                     : site.surroundings));
  }
  return image;
}

bool ImageControl::LoadPicture(const std::string& path) {
  std::optional<Picture> picture = Picture::FromFile(path);
  // A file that cannot be read leaves the present picture in place.
  if (!picture) return false;
  Show(std::move(picture));
  return true;
}

void ImageControl::ClearPicture() { Show(std::nullopt); }

void ImageControl::Show(std::optional<Picture> picture) {
  picture_.Set(std::move(picture));
  FitToPicture();
  InvalidateRect(window_, nullptr, TRUE);
}

void ImageControl::Rescale(const RECT& place, HFONT font, int dpi) {
  WindowControl::Rescale(place, font, dpi);
  picture_.SetDpi(dpi);
  // Comes after the base class's Rescale, so that a window that follows its picture gets the
  // picture's size last.
  FitToPicture();
  InvalidateRect(window_, nullptr, TRUE);
}

void ImageControl::FitToPicture() {
  const Picture* picture = picture_.Shown();
  // With no picture there is no size to take, so the window keeps the one it has.
  if (sizing_ != Sizing::FitToPicture || picture == nullptr) return;
  const auto style = static_cast<DWORD>(GetWindowLongW(window_, GWL_STYLE));
  const auto ex_style = static_cast<DWORD>(GetWindowLongW(window_, GWL_EXSTYLE));
  RECT outer{0, 0, picture->Width(), picture->Height()};
  // Turns the size wanted inside into the size of the whole window. With a border one pixel wide
  // on each side, a picture of 100 by 50 needs 102 by 52.
  AdjustWindowRectEx(&outer, style, FALSE, ex_style);
  SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ImageControl::Paint(HDC dc) const {
  RECT client{};
  GetClientRect(window_, &client);
  // Fills the whole area, since WM_ERASEBKGND draws nothing and a picture may cover only a part.
  FillRect(
      dc, &client,
      colours.background_brush != nullptr ? colours.background_brush : colours.surroundings_brush);
  const Picture* picture = picture_.Shown();
  if (picture == nullptr) return;
  if (sizing_ == Sizing::StretchPicture) {
    picture->Draw(dc, client);
  } else {
    // Drawn at its own size from the top left corner; what reaches past the window is cut off.
    picture->Draw(dc, RECT{0, 0, picture->Width(), picture->Height()});
  }
}

LRESULT CALLBACK ImageControl::Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* image = reinterpret_cast<ImageControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (image != nullptr) {
    switch (message) {
      case WM_ERASEBKGND:
        // Reports the background as erased without touching it, which avoids a flicker before
        // Paint fills it.
        return 1;
      case WM_PAINT: {
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(window, &paint);
        image->Paint(dc);
        EndPaint(window, &paint);
        return 0;
      }
      case WM_NCDESTROY:
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        break;
      default:
        break;
    }
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace fendrel::ui::win32
