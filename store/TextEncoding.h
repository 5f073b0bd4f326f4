#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace fendrel {

// How a settings file's bytes map to text, as Windows' profile functions read
// them. Memory always holds UTF-8.
enum class TextEncoding {
  Utf8,         // no mark, valid UTF-8 (plain ASCII too)
  Utf8WithBom,  // a byte in it that is not UTF-8 reads as its Windows-1252 character
  Windows1252,  // any other file without a mark: what the Windows program wrote
  Utf16Le,      // with its mark
  Utf16Be,      // with its mark
};

struct DetectedEncoding {
  TextEncoding encoding = TextEncoding::Utf8;
  std::size_t mark_size = 0;  // bytes of the byte-order mark at the start
};

// A byte-order mark decides; a file without one is UTF-8 when it is valid
// UTF-8 and Windows-1252 otherwise.
DetectedEncoding DetectEncoding(std::string_view bytes);
std::string_view ByteOrderMark(TextEncoding encoding);  // empty for the encodings without one

// 1 for the byte encodings, 2 for UTF-16.
std::size_t CodeUnitSize(TextEncoding encoding);
// The code unit at byte offset `at`, in the encoding's byte order.
char32_t CodeUnitAt(std::string_view bytes, std::size_t at, TextEncoding encoding);

// Every byte sequence decodes to some text: bytes that are not UTF-8 in a
// UTF-8 file read as Windows-1252, an unpaired UTF-16 surrogate as U+FFFD.
std::string DecodeText(std::string_view bytes, TextEncoding encoding);
// Nothing when Windows-1252 lacks one of the characters.
std::optional<std::string> EncodeText(std::string_view utf8, TextEncoding encoding);

bool IsValidUtf8(std::string_view bytes);
bool IsAscii(std::string_view bytes);

}  // namespace fendrel
