#include "ui/win32/PictureButtonControl.h"

#include <memory>

namespace fendrel::ui::win32 {

namespace {

// The raised edge the button draws around its face.
constexpr int kEdge = 2;

}  // namespace

std::unique_ptr<PictureButtonControl> PictureButtonControl::Create(const ControlSite& site) {
  HWND window = CreateControlWindow(site, L"BUTTON", BS_OWNERDRAW | WS_TABSTOP, 0, "");
  if (window == nullptr) return nullptr;
  std::unique_ptr<PictureButtonControl> control(new PictureButtonControl(window));
  control->picture_ = Picture::FromArt(site.layout->art, GetSysColor(COLOR_BTNFACE));
  return control;
}

bool PictureButtonControl::LoadPicture(const std::string& path) {
  std::optional<Picture> picture = Picture::FromFile(path);
  if (!picture) return false;
  picture_ = std::move(picture);
  InvalidateRect(window_, nullptr, TRUE);
  return true;
}

void PictureButtonControl::ClearPicture() {
  picture_.reset();
  InvalidateRect(window_, nullptr, TRUE);
}

void PictureButtonControl::Command(int code) {
  if ((code == BN_CLICKED) && on_click_) on_click_();
}

// The face and edge of a push button, the picture in its middle (shrunk to
// fit inside the edge, never enlarged), moved by a pixel while pressed.
bool PictureButtonControl::DrawItem(const DRAWITEMSTRUCT& item) {
  RECT face = item.rcItem;
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  DrawFrameControl(item.hDC, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
  if (picture_) {
    const int room_width = item.rcItem.right - item.rcItem.left - 2 * kEdge;
    const int room_height = item.rcItem.bottom - item.rcItem.top - 2 * kEdge;
    const SIZE size = picture_->FittedInto(room_width, room_height);
    const int shift = pressed ? 1 : 0;
    const int left =
        item.rcItem.left + (item.rcItem.right - item.rcItem.left - size.cx) / 2 + shift;
    const int top = item.rcItem.top + (item.rcItem.bottom - item.rcItem.top - size.cy) / 2 + shift;
    picture_->Draw(item.hDC, RECT{left, top, left + size.cx, top + size.cy});
  }
  if ((item.itemState & ODS_FOCUS) != 0) {
    RECT focus = item.rcItem;
    InflateRect(&focus, -3, -3);
    DrawFocusRect(item.hDC, &focus);
  }
  return true;
}

}  // namespace fendrel::ui::win32
