#include "ui/win32/Picture.h"

#include <algorithm>
#include <cstdint>

#include "platform/win32/WideText.h"
#include "store/LogoPath.h"
#include "ui/win32/ArtIds.h"

namespace fendrel::ui::win32 {

namespace {

int ResourceOf(Art art) {
  switch (art) {
    case Art::Quit:
      return FENDREL_ART_QUIT;
    case Art::Setup:
      return FENDREL_ART_SETUP;
    case Art::Advanced:
      return FENDREL_ART_ADVANCED;
    case Art::Search:
      return FENDREL_ART_SEARCH;
    case Art::DrumGlowing:
      return FENDREL_ART_DRUM_GLOWING;
    case Art::Drum:
      return FENDREL_ART_DRUM;
    case Art::Banner:
      return FENDREL_ART_BANNER;
    case Art::AboutLogo:
      return FENDREL_ART_ABOUT_LOGO;
    case Art::None:
      break;
  }
  return 0;
}

std::uint8_t Blend(std::uint8_t over, std::uint8_t under, std::uint8_t alpha) {
  return static_cast<std::uint8_t>((over * alpha + under * (255 - alpha) + 127) / 255);
}

}  // namespace

std::optional<Picture> Picture::FromFile(const std::string& path) {
  if (path.empty()) return std::nullopt;
  const std::wstring wide = platform::win32::Widen(PictureFilePath(path));
  auto* bitmap = static_cast<HBITMAP>(
      LoadImageW(nullptr, wide.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
  if (bitmap == nullptr) return std::nullopt;
  BITMAP info{};
  GetObjectW(bitmap, sizeof(info), &info);
  return Picture(BitmapHandle(bitmap), info.bmWidth, std::abs(info.bmHeight));
}

// The designed pictures are 32-bit bitmaps with an alpha channel; they are
// laid over the background here, once, so that drawing them is a plain copy.
std::optional<Picture> Picture::FromArt(Art art, COLORREF background) {
  const int id = ResourceOf(art);
  if (id == 0) return std::nullopt;
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(2) /* RT_BITMAP */);
  if (found == nullptr) return std::nullopt;
  HGLOBAL loaded = LoadResource(module, found);
  const auto* header = static_cast<const BITMAPINFOHEADER*>(LockResource(loaded));
  if (header == nullptr || header->biBitCount != 32 || header->biCompression != BI_RGB) {
    return std::nullopt;
  }
  const int width = header->biWidth;
  const int height = std::abs(header->biHeight);
  const bool bottom_up = header->biHeight > 0;
  const auto* source = reinterpret_cast<const std::uint8_t*>(header) + header->biSize;

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr) return std::nullopt;
  auto* target = static_cast<std::uint8_t*>(bits);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = source + static_cast<std::size_t>(bottom_up ? height - 1 - y : y) *
                                           static_cast<std::size_t>(width) * 4;
    std::uint8_t* out = target + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
    for (int x = 0; x < width; ++x) {
      const std::uint8_t alpha = row[x * 4 + 3];
      out[x * 4 + 0] = Blend(row[x * 4 + 0], GetBValue(background), alpha);
      out[x * 4 + 1] = Blend(row[x * 4 + 1], GetGValue(background), alpha);
      out[x * 4 + 2] = Blend(row[x * 4 + 2], GetRValue(background), alpha);
      out[x * 4 + 3] = 0;
    }
  }
  return Picture(BitmapHandle(bitmap), width, height);
}

void Picture::Draw(HDC dc, const RECT& target) const {
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(source, bitmap_.get());
  const int width = target.right - target.left;
  const int height = target.bottom - target.top;
  if (width == width_ && height == height_) {
    BitBlt(dc, target.left, target.top, width, height, source, 0, 0, SRCCOPY);
  } else {
    SetStretchBltMode(dc, HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchBlt(dc, target.left, target.top, width, height, source, 0, 0, width_, height_, SRCCOPY);
  }
  SelectObject(source, old);
  DeleteDC(source);
}

SIZE Picture::FittedInto(int width, int height) const {
  if (width_ <= 0 || height_ <= 0) return SIZE{0, 0};
  const double scale = std::min({1.0, static_cast<double>(std::max(width, 0)) / width_,
                                 static_cast<double>(std::max(height, 0)) / height_});
  return SIZE{static_cast<LONG>(width_ * scale + 0.5), static_cast<LONG>(height_ * scale + 0.5)};
}

}  // namespace fendrel::ui::win32
