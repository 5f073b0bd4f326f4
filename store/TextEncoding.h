#pragma once

#include <string>
#include <string_view>

namespace fendrel {

// How a settings file's bytes map to text. Memory always holds UTF-8.
enum class TextEncoding {
  Utf8,         // also plain ASCII
  Utf8WithBom,  // kept when a file began with one
  Windows1252,  // files written by the Windows program
};

struct DecodedText {
  std::string utf8;
  TextEncoding encoding = TextEncoding::Utf8;
};

// A file that is valid UTF-8 is UTF-8; anything else is read as Windows-1252,
// which maps every byte to a character, so nothing is lost either way.
DecodedText DecodeText(std::string_view bytes);

// Windows-1252 when asked and every character fits; UTF-8 otherwise, so a
// character that the old code page cannot hold is never dropped, and so are
// Windows-1252 bytes that a later read would take for UTF-8.
std::string EncodeText(std::string_view utf8, TextEncoding encoding);
bool FitsWindows1252(std::string_view utf8);

}  // namespace fendrel
