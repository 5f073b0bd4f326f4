/*
 * Runs a push button that paints a picture on its face. The picture is held in a ScaledPicture,
 * which keeps it as read beside a copy for the current dots per inch. Loading, clearing and
 * rescaling change that state and invalidate the window; the painting follows in DrawItem, when
 * the system asks for it.
 */
#include "ui/win32/PictureButtonControl.h"

#include <memory>

#include "ui/win32/AccessibleName.h"

namespace fendrel::ui::win32 {

namespace {

// The raised edge the button draws around its face.
constexpr int kEdge = 2;

}  // namespace

std::unique_ptr<PictureButtonControl> PictureButtonControl::Create(const ControlSite& site) {
  HWND window = CreateControlWindow(site, L"BUTTON", BS_OWNERDRAW | WS_TABSTOP, 0, "");
  if (window == nullptr) return nullptr;
  std::unique_ptr<PictureButtonControl> control(new PictureButtonControl(window, site.dpi));
  // The transparent parts take the button face's colour, because DrawItem copies the picture over
  // the face without blending.
  control->picture_.Set(Picture::FromArt(site.layout->art, GetSysColor(COLOR_BTNFACE)));
  return control;
}

bool PictureButtonControl::LoadPicture(const std::string& path) {
  std::optional<Picture> picture = Picture::FromFile(path);
  // A file that cannot be read leaves the picture shown before in place.
  if (!picture) return false;
  picture_.Set(std::move(picture));
  InvalidateRect(window_, nullptr, TRUE);
  return true;
}

void PictureButtonControl::ClearPicture() {
  picture_.Set(std::nullopt);
  InvalidateRect(window_, nullptr, TRUE);
}

void PictureButtonControl::SetAccessibleName(const std::string& name) {
  ChangeAccessibleName(window_, name);
}

void PictureButtonControl::Command(int code) {
  if ((code == BN_CLICKED) && on_click_) on_click_();
}

void PictureButtonControl::Rescale(const RECT& place, HFONT font, int dpi) {
  WindowControl::Rescale(place, font, dpi);
  // Both values have to follow the window: picture_ picks the scaled copy, dpi_ sizes the edge,
  // shift and focus rectangle.
  dpi_ = dpi;
  picture_.SetDpi(dpi);
  InvalidateRect(window_, nullptr, TRUE);
}

// The face and edge of a push button, the picture in its middle (shrunk to
// fit inside the edge, never enlarged beyond the window's scale), moved by a
// pixel while pressed.
bool PictureButtonControl::DrawItem(const DRAWITEMSTRUCT& item) {
  RECT face = item.rcItem;
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  DrawFrameControl(item.hDC, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
  if (const Picture* picture = picture_.Shown()) {
    const int edge = ScaledPixels(kEdge, dpi_);
    // A button narrower than its two edges gives negative room here, which FittedInto turns into
    // an empty size.
    const int room_width = item.rcItem.right - item.rcItem.left - 2 * edge;
    const int room_height = item.rcItem.bottom - item.rcItem.top - 2 * edge;
    const SIZE size = picture->FittedInto(room_width, room_height);
    const int shift = pressed ? ScaledPixels(1, dpi_) : 0;
    // Centred in the whole item: a picture 40 wide on a button 100 wide starts at 30, or at 31
    // while pressed at 96 dots per inch.
    const int left =
        item.rcItem.left + (item.rcItem.right - item.rcItem.left - size.cx) / 2 + shift;
    const int top = item.rcItem.top + (item.rcItem.bottom - item.rcItem.top - size.cy) / 2 + shift;
    picture->Draw(item.hDC, RECT{left, top, left + size.cx, top + size.cy});
  }
  // Drawn last, so that the picture does not cover it.
  if ((item.itemState & ODS_FOCUS) != 0) {
    RECT focus = item.rcItem;
    InflateRect(&focus, -ScaledPixels(3, dpi_), -ScaledPixels(3, dpi_));
    DrawFocusRect(item.hDC, &focus);
  }
  return true;
}

}  // namespace fendrel::ui::win32
