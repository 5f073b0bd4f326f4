/*
 * Recognises the encoding of a file's bytes and converts between that encoding and the UTF-8 used
 * in memory. DetectEncoding decides first, and its result steers the later calls to CodeUnitAt,
 * DecodeText and EncodeText. Both directions work one code point at a time through the small
 * helpers at the top. Decoding accepts any bytes, while encoding can fail only for Windows-1252.
 */
#include "store/TextEncoding.h"

#include <array>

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

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";
constexpr char32_t kReplacement = 0xFFFD;

bool IsUtf16(TextEncoding encoding) {
  return encoding == TextEncoding::Utf16Le || encoding == TextEncoding::Utf16Be;
}

char32_t FromWindows1252(unsigned char b) {
  return b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : char32_t{b};
}

// The Windows-1252 byte for a code point, or -1 when the code page has none.
int ToWindows1252(char32_t c) {
  // Here code point and byte are equal. The range between is looked up: U+20AC is at index 0 and
  // gives 0x80, while U+0080 is not in the table and gives -1.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (std::size_t k = 0; k < kHighControls.size(); ++k) {
    if (kHighControls[k] == c) return static_cast<int>(0x80 + k);
  }
  return -1;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // U+20AC becomes E2 82 AC: the top 4 bits, then two groups of 6.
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

void AppendUtf16(std::string& out, char32_t c, TextEncoding encoding) {
  const auto unit = [&](char32_t u) {
    const char high = static_cast<char>(u >> 8);
    const char low = static_cast<char>(u & 0xFF);
    out += encoding == TextEncoding::Utf16Le ? low : high;
    out += encoding == TextEncoding::Utf16Le ? high : low;
  };
  if (c < 0x10000) {
    unit(c);
  } else {
    // Splits the value above 0x10000 into two halves of 10 bits: U+1F600 leaves 0xF600, which
    // gives the units D83D and DE00.
    unit(0xD800 + ((c - 0x10000) >> 10));
    unit(0xDC00 + ((c - 0x10000) & 0x3FF));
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
  // The smallest code point that needs this length; it rejects overlong forms such as C0 80, which
  // would decode to 0.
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
  // A sequence cut off by the end of the text is invalid, and the loop below must not read past
  // it.
  if (i + len > s.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    c = (c << 6) | (b & 0x3F);
  }
  // Surrogates and values above U+10FFFF are no characters, even when the bit pattern is well
  // formed.
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return len;
}

// The next character of UTF-8 text; a byte that starts no valid sequence
// stands for its Windows-1252 character.
std::size_t NextCharacter(std::string_view s, std::size_t i, char32_t& c) {
  const std::size_t n = NextUtf8(s, i, c);
  if (n > 0) return n;
  // NextUtf8 may have left a partial value in c, so it is set anew. Advancing by one byte lets a
  // valid sequence right after it be found.
  c = FromWindows1252(static_cast<unsigned char>(s[i]));
  return 1;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  char32_t c;
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t n = NextUtf8(bytes, i, c);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

bool IsAscii(std::string_view bytes) {
  for (const char ch : bytes) {
    if (static_cast<unsigned char>(ch) >= 0x80) return false;
  }
  return true;
}

DetectedEncoding DetectEncoding(std::string_view bytes) {
  for (const TextEncoding marked :
       {TextEncoding::Utf8WithBom, TextEncoding::Utf16Le, TextEncoding::Utf16Be}) {
    const std::string_view mark = ByteOrderMark(marked);
    // substr shortens itself to what is there, so a text smaller than the mark simply does not
    // match.
    if (bytes.substr(0, mark.size()) == mark) return {marked, mark.size()};
  }
  // Plain ASCII and an empty file are valid UTF-8 too, so Windows-1252 is chosen only when some
  // byte sequence rules UTF-8 out.
  return {IsValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Windows1252, 0};
}

std::string_view ByteOrderMark(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf8WithBom:
      return kUtf8Mark;
    case TextEncoding::Utf16Le:
      return kUtf16LeMark;
    case TextEncoding::Utf16Be:
      return kUtf16BeMark;
    default:
      return {};
  }
}

std::size_t CodeUnitSize(TextEncoding encoding) { return IsUtf16(encoding) ? 2 : 1; }

char32_t CodeUnitAt(std::string_view bytes, std::size_t at, TextEncoding encoding) {
  // Going through unsigned char keeps bytes from 0x80 up from turning negative where char is
  // signed. For UTF-16 the caller must make sure that at + 1 is still inside.
  const auto byte = [&](std::size_t i) { return char32_t{static_cast<unsigned char>(bytes[i])}; };
  if (encoding == TextEncoding::Utf16Le) return byte(at) | byte(at + 1) << 8;
  if (encoding == TextEncoding::Utf16Be) return byte(at) << 8 | byte(at + 1);
  return byte(at);
}

std::string DecodeText(std::string_view bytes, TextEncoding encoding) {
  std::string out;
  // Only a first guess at the size, with an eighth to spare for characters that grow; the string
  // still extends itself.
  out.reserve(bytes.size() + bytes.size() / 8);
  if (encoding == TextEncoding::Windows1252) {
    for (const char ch : bytes) AppendUtf8(out, FromWindows1252(static_cast<unsigned char>(ch)));
  } else if (IsUtf16(encoding)) {
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
      char32_t c = CodeUnitAt(bytes, i, encoding);
      // A high surrogate is joined with the unit after it only if that is a low one: D83D and DE00
      // give back U+1F600. The extra step of 2 then skips the second unit.
      if (c >= 0xD800 && c <= 0xDBFF && i + 3 < bytes.size()) {
        const char32_t low = CodeUnitAt(bytes, i + 2, encoding);
        if (low >= 0xDC00 && low <= 0xDFFF) {
          c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
          i += 2;
        }
      }
      // A surrogate left without its partner has no UTF-8 form and becomes U+FFFD. In IniDocument
      // an untouched line still keeps its raw bytes.
      AppendUtf8(out, c >= 0xD800 && c <= 0xDFFF ? kReplacement : c);
    }
  } else if (IsValidUtf8(bytes)) {
    out.assign(bytes);
  } else {
    char32_t c;
    // Reached by text that is marked as UTF-8 but holds stray bytes: a lone E9 becomes U+00E9, and
    // the valid parts stay as they are.
    for (std::size_t i = 0; i < bytes.size();) {
      i += NextCharacter(bytes, i, c);
      AppendUtf8(out, c);
    }
  }
  return out;
}

std::optional<std::string> EncodeText(std::string_view utf8, TextEncoding encoding) {
  if (encoding == TextEncoding::Utf8 || encoding == TextEncoding::Utf8WithBom) {
    // This path never fails, which lets IniDocument::Serialize take the value of a UTF-8 Join
    // without a test.
    return std::string(utf8);
  }
  std::string out;
  out.reserve(utf8.size() * CodeUnitSize(encoding));
  char32_t c;
  for (std::size_t i = 0; i < utf8.size();) {
    i += NextCharacter(utf8, i, c);
    if (IsUtf16(encoding)) {
      AppendUtf16(out, c, encoding);
      continue;
    }
    const int byte = ToWindows1252(c);
    // One character without a byte gives up the whole text, so the caller never gets a shortened
    // one.
    if (byte < 0) return std::nullopt;
    out += static_cast<char>(byte);
  }
  return out;
}

}  // namespace fendrel
