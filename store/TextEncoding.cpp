#include "store/TextEncoding.h"

#include <array>
#include <cstdint>

namespace fendrel {
namespace {

// Windows-1252 0x80..0x9F. The five bytes the code page leaves undefined map
// to the C1 controls of the same value, as Windows does, so they survive a
// round trip.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Length of the valid UTF-8 sequence at s[i] and its code point; 0 if invalid.
std::size_t NextUtf8(std::string_view s, std::size_t i, char32_t& c) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    c = b0;
    return 1;
  }
  std::size_t len;
  char32_t min;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2, c = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, c = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, c = b0 & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (i + len > s.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    c = (c << 6) | (b & 0x3F);
  }
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return len;
}

bool IsValidUtf8(std::string_view s) {
  char32_t c;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = NextUtf8(s, i, c);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

// The Windows-1252 byte for a code point, or -1 when the code page has none.
int ToWindows1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (std::size_t k = 0; k < kHighControls.size(); ++k) {
    if (kHighControls[k] == c) return static_cast<int>(0x80 + k);
  }
  return -1;
}

constexpr std::string_view kBom = "\xEF\xBB\xBF";

}  // namespace

DecodedText DecodeText(std::string_view bytes) {
  DecodedText result;
  if (bytes.substr(0, kBom.size()) == kBom && IsValidUtf8(bytes.substr(kBom.size()))) {
    result.utf8.assign(bytes.substr(kBom.size()));
    result.encoding = TextEncoding::Utf8WithBom;
    return result;
  }
  if (IsValidUtf8(bytes)) {
    result.utf8.assign(bytes);
    result.encoding = TextEncoding::Utf8;
    return result;
  }
  result.encoding = TextEncoding::Windows1252;
  result.utf8.reserve(bytes.size() + bytes.size() / 8);
  for (const char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    AppendUtf8(result.utf8, b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : char32_t{b});
  }
  return result;
}

bool FitsWindows1252(std::string_view utf8) {
  char32_t c;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t n = NextUtf8(utf8, i, c);
    if (n == 0 || ToWindows1252(c) < 0) return false;
    i += n;
  }
  return true;
}

std::string EncodeText(std::string_view utf8, TextEncoding encoding) {
  if (encoding == TextEncoding::Utf8WithBom) return std::string(kBom) + std::string(utf8);
  if (encoding == TextEncoding::Utf8 || !FitsWindows1252(utf8)) return std::string(utf8);
  std::string out;
  out.reserve(utf8.size());
  char32_t c;
  bool high = false;
  for (std::size_t i = 0; i < utf8.size();) {
    i += NextUtf8(utf8, i, c);
    const int byte = ToWindows1252(c);
    high = high || byte >= 0x80;
    out += static_cast<char>(byte);
  }
  // Bytes that happen to read as UTF-8 would come back as other characters
  // (the byte that made the file Windows-1252 may have been written over).
  if (high && IsValidUtf8(out)) return std::string(utf8);
  return out;
}

}  // namespace fendrel
