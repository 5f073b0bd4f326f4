#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "ui/controls/Layout.h"
#include "ui/win32/Dpi.h"
#include "ui/win32/GdiObject.h"

namespace fendrel::ui::win32 {

// The header of a 32-bit bitmap whose rows run from the top, as pictures
// are held and read back here.
BITMAPINFO TopDown32(int width, int height);

// A bitmap ready to draw, opaque, with its size in pixels.
class Picture {
 public:
  // A bitmap file; nothing when the file holds no bitmap.
  static std::optional<Picture> FromFile(const std::string& path);
  // One of the designed pictures, its transparent parts filled with `background`.
  static std::optional<Picture> FromArt(Art art, COLORREF background);

  int Width() const { return width_; }
  int Height() const { return height_; }
  HBITMAP Handle() const { return bitmap_.get(); }

  // The picture for a window drawn at `dpi`: enlarged smoothly from the
  // designed 96 dots per inch (a copy of it at 96).
  std::optional<Picture> ForDpi(int dpi) const;

  // Draws the whole picture into `target`, stretched or shrunk to fill it.
  void Draw(HDC dc, const RECT& target) const;
  // The largest size of the picture's proportions that fits `width` x
  // `height` without enlarging it.
  SIZE FittedInto(int width, int height) const;

 private:
  Picture(BitmapHandle bitmap, int width, int height)
      : bitmap_(std::move(bitmap)), width_(width), height_(height) {}

  BitmapHandle bitmap_;
  int width_ = 0;
  int height_ = 0;
};

// A picture as designed or read, and as drawn at the window's dots per inch.
class ScaledPicture {
 public:
  explicit ScaledPicture(int dpi) : dpi_(dpi) {}

  void Set(std::optional<Picture> picture) {
    original_ = std::move(picture);
    Scale();
  }
  void SetDpi(int dpi) {
    dpi_ = dpi;
    Scale();
  }
  // The picture to draw; null when there is none.
  const Picture* Shown() const {
    return scaled_ ? &*scaled_ : original_ ? &*original_ : nullptr;
  }

 private:
  void Scale() {
    scaled_.reset();
    if (original_ && dpi_ != kDesignDpi) scaled_ = original_->ForDpi(dpi_);
  }

  int dpi_;
  std::optional<Picture> original_;
  std::optional<Picture> scaled_;
};

}  // namespace fendrel::ui::win32
