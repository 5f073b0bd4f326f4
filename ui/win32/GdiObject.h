/*
 * Gives GDI handles a single owner, so that each is deleted once. Moving hands the handle over and
 * leaves null behind, and copying is ruled out, as two owners would delete the same object twice.
 */
#pragma once

#include <windows.h>

#include <utility>

namespace fendrel::ui::win32 {

// Owns one GDI object (font, brush, bitmap) and deletes it when it goes.
template <typename H>
class GdiObject {
 public:
  GdiObject() = default;
  explicit GdiObject(H handle) : handle_(handle) {}
  GdiObject(GdiObject&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  GdiObject& operator=(GdiObject&& other) noexcept {
    // Moving an object onto itself must leave its handle alone.
    if (this != &other) Reset(std::exchange(other.handle_, nullptr));
    return *this;
  }
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;
  ~GdiObject() { Reset(); }

  H get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  // Deletes the old handle before taking the new one; with no argument it just empties the owner.
  void Reset(H handle = nullptr) {
    if (handle_ != nullptr) DeleteObject(handle_);
    handle_ = handle;
  }

 private:
  H handle_ = nullptr;
};

using FontHandle = GdiObject<HFONT>;
using BrushHandle = GdiObject<HBRUSH>;
using BitmapHandle = GdiObject<HBITMAP>;

}  // namespace fendrel::ui::win32
