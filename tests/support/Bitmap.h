/*
 * Builds a bitmap file in memory, headers first and then padded pixel rows, so tests can write
 * logos without stored image files.
 */
#pragma once

#include <cstdint>
#include <string>

namespace fendrel::testing {

struct Colour {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
};

// An uncompressed 24-bit bitmap file of one colour.
inline std::string BitmapBytes(Colour colour, int width, int height) {
  // Rows must fill whole four-byte units: width 5 needs 15 bytes and gets 16.
  const int row = (width * 3 + 3) / 4 * 4;
  const std::uint32_t pixels = static_cast<std::uint32_t>(row * height);
  std::string bytes;
  // Lowest byte first, as the format requires on any host.
  const auto put = [&bytes](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  bytes += "BM";
  put(54 + pixels, 4);
  put(0, 4);
  // Pixels start after the 14-byte file header and 40-byte info header.
  put(54, 4);
  put(40, 4);
  put(static_cast<std::uint32_t>(width), 4);
  put(static_cast<std::uint32_t>(height), 4);
  put(1, 2);
  put(24, 2);
  put(0, 4);
  put(pixels, 4);
  put(2835, 4);
  put(2835, 4);
  put(0, 4);
  put(0, 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The format stores blue first.
      bytes.push_back(static_cast<char>(colour.b));
      bytes.push_back(static_cast<char>(colour.g));
      bytes.push_back(static_cast<char>(colour.r));
    }
    for (int pad = width * 3; pad < row; ++pad) bytes.push_back('\0');
  }
  return bytes;
}

}  // namespace fendrel::testing
