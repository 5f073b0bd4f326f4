/*
 * Makes GDI bitmaps from picture files and from the program's bitmap resources, scales them for a
 * window's dots per inch and draws them. Both loaders, and the scaling, return nothing when a step
 * fails, so a Picture exists only with a bitmap behind it. Scaling reads the pixels back and
 * builds a new Picture, leaving its source as it was; a holder can therefore scale again from the
 * first one without adding up losses. The resource and scaling paths share one pixel layout,
 * 32-bit rows from the top.
 */
#include "ui/win32/Picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/win32/WideText.h"
#include "store/LogoPath.h"
#include "ui/win32/ArtIds.h"
#include "ui/win32/Dpi.h"

namespace fendrel::ui::win32 {

namespace {

// Zero stands for no picture, and FromArt returns nothing for it.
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

// Adding 127 before the division rounds to the nearest value: 10 over 0 at alpha 200 is 2127 / 255
// = 8, where plain division would give 7. Alpha 255 yields `over` exactly and alpha 0 yields
// `under`. The colour must not be multiplied by its alpha beforehand.
std::uint8_t Blend(std::uint8_t over, std::uint8_t under, std::uint8_t alpha) {
  return static_cast<std::uint8_t>((over * alpha + under * (255 - alpha) + 127) / 255);
}

}  // namespace

BITMAPINFO TopDown32(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  // A negative height tells GDI that the first row in memory is the top one, which the loops over
  // the pixels count on.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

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
  // The copy below steps four bytes a pixel with no row padding, which holds only for uncompressed
  // 32-bit bitmaps.
  if (header == nullptr || header->biBitCount != 32 || header->biCompression != BI_RGB) {
    return std::nullopt;
  }
  const int width = header->biWidth;
  const int height = std::abs(header->biHeight);
  const bool bottom_up = header->biHeight > 0;
  // A bitmap resource has no file header, so the pixels are read from right behind the info
  // header, whatever size that header gives for itself.
  const auto* source = reinterpret_cast<const std::uint8_t*>(header) + header->biSize;

  BITMAPINFO info = TopDown32(width, height);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr) return std::nullopt;
  auto* target = static_cast<std::uint8_t*>(bits);
  for (int y = 0; y < height; ++y) {
    // Rows stored from the bottom are turned over: with height 10, output row 0 reads stored row
    // 9.
    const std::uint8_t* row = source + static_cast<std::size_t>(bottom_up ? height - 1 - y : y) *
                                           static_cast<std::size_t>(width) * 4;
    std::uint8_t* out = target + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
    for (int x = 0; x < width; ++x) {
      const std::uint8_t alpha = row[x * 4 + 3];
      // Bytes lie in the order blue, green, red, alpha, while a COLORREF has red lowest, hence the
      // macros.
      out[x * 4 + 0] = Blend(row[x * 4 + 0], GetBValue(background), alpha);
      out[x * 4 + 1] = Blend(row[x * 4 + 1], GetGValue(background), alpha);
      out[x * 4 + 2] = Blend(row[x * 4 + 2], GetRValue(background), alpha);
      out[x * 4 + 3] = 0;
    }
  }
  return Picture(BitmapHandle(bitmap), width, height);
}

namespace {

// The picture's pixels as 32-bit rows from the top.
std::vector<std::uint8_t> PixelsOf(HBITMAP bitmap, int width, int height) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
  BITMAPINFO info = TopDown32(width, height);
  HDC screen = GetDC(nullptr);
  const int rows = GetDIBits(screen, bitmap, 0, static_cast<UINT>(height), pixels.data(), &info,
                             DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  // A partial read counts as a failure, and the caller sees it as an empty vector.
  if (rows != height) pixels.clear();
  return pixels;
}

}  // namespace

// Bilinear: each new pixel weighs the four designed ones around its centre.
std::optional<Picture> Picture::ForDpi(int dpi) const {
  // Even a tiny picture keeps one pixel each way, as a bitmap cannot be created with a size of
  // zero.
  const int width = std::max(1, ScaledPixels(width_, dpi));
  const int height = std::max(1, ScaledPixels(height_, dpi));
  const std::vector<std::uint8_t> source =
      width_ > 0 && height_ > 0 ? PixelsOf(bitmap_.get(), width_, height_)
                                : std::vector<std::uint8_t>();
  if (source.empty()) return std::nullopt;
  BITMAPINFO info = TopDown32(width, height);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr) return std::nullopt;
  auto* target = static_cast<std::uint8_t*>(bits);
  const auto at = [&](int x, int y, int channel) {
    return static_cast<double>(
        source[(static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(x)) * 4 +
               static_cast<std::size_t>(channel)]);
  };
  for (int y = 0; y < height; ++y) {
    // Maps the centre of a new row to designed rows. From 32 rows to 48, row 1 gives 1.5 * 32 / 48
    // - 0.5 = 0.5, an even mix of rows 0 and 1. Row 0 gives -0.17 and row 47 gives 31.17; the
    // clamp holds them to 0 and 31, so no row outside the picture is read.
    const double sy = std::clamp((y + 0.5) * height_ / height - 0.5, 0.0, height_ - 1.0);
    const int y0 = static_cast<int>(sy);
    const int y1 = std::min(y0 + 1, height_ - 1);
    const double fy = sy - y0;
    for (int x = 0; x < width; ++x) {
      const double sx = std::clamp((x + 0.5) * width_ / width - 0.5, 0.0, width_ - 1.0);
      const int x0 = static_cast<int>(sx);
      const int x1 = std::min(x0 + 1, width_ - 1);
      const double fx = sx - x0;
      for (int channel = 0; channel < 4; ++channel) {
        const double top = at(x0, y0, channel) * (1 - fx) + at(x1, y0, channel) * fx;
        const double bottom = at(x0, y1, channel) * (1 - fx) + at(x1, y1, channel) * fx;
        // The weights add up to one, so the result stays within 0 to 255 and fits the byte.
        target[(static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)) * 4 +
               static_cast<std::size_t>(channel)] =
            static_cast<std::uint8_t>(std::lround(top * (1 - fy) + bottom * fy));
      }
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
    // Windows asks for the brush origin to be set again after choosing HALFTONE, or the brushes
    // may be misaligned. The DC keeps both settings afterwards.
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchBlt(dc, target.left, target.top, width, height, source, 0, 0, width_, height_, SRCCOPY);
  }
  // The bitmap must leave the DC before the DC goes, and GetDIBits in PixelsOf needs it selected
  // in none.
  SelectObject(source, old);
  DeleteDC(source);
}

SIZE Picture::FittedInto(int width, int height) const {
  if (width_ <= 0 || height_ <= 0) return SIZE{0, 0};
  // The tighter side decides: 200 by 100 into 150 by 60 gives min(1, 0.75, 0.6) = 0.6, so 120 by
  // 60. Negative room counts as zero and gives an empty size.
  const double scale = std::min({1.0, static_cast<double>(std::max(width, 0)) / width_,
                                 static_cast<double>(std::max(height, 0)) / height_});
  return SIZE{static_cast<LONG>(width_ * scale + 0.5), static_cast<LONG>(height_ * scale + 0.5)};
}

}  // namespace fendrel::ui::win32
