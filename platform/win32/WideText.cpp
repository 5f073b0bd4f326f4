/*
 * Converts text between UTF-8, UTF-16 and the ANSI code page, and turns system error codes into
 * UTF-8 sentences. Windows converts only to and from UTF-16, so text passes through it on the way
 * between UTF-8 and ANSI. Whole strings are converted in two calls, the first without a buffer to
 * learn the length. ToAnsiCodePage may lose characters, while ToAnsiAddress percent-encodes those
 * the code page cannot hold.
 */
#include "platform/win32/WideText.h"

#include <windows.h>

#include <algorithm>

namespace fendrel::platform::win32 {

std::wstring Widen(const std::string& utf8) {
  // The system call treats a length of zero as an error, so empty text is answered here; the other
  // converters do the same.
  if (utf8.empty()) return {};
  int length =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  // The length was passed explicitly, so it counts no terminator, and zero characters inside the
  // text are kept.
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
  return wide;
}

std::string Narrow(const std::wstring& wide) {
  if (wide.empty()) return {};
  int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr,
                                   0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), length,
                      nullptr, nullptr);
  return utf8;
}

// Lossy: a character missing from the code page becomes a similar one or the default character.
std::string ToAnsiCodePage(const std::string& utf8) {
  std::wstring wide = Widen(utf8);
  if (wide.empty()) return {};
  int length = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), nullptr,
                                   0, nullptr, nullptr);
  std::string ansi(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), ansi.data(), length,
                      nullptr, nullptr);
  return ansi;
}

namespace {

void AppendPercentEncoded(std::string& out, unsigned char byte) {
  static const char kHex[] = "0123456789ABCDEF";
  out += '%';
  out += kHex[byte >> 4];
  out += kHex[byte & 0x0F];
}

// The length of the UTF-8 sequence at `at`, or 0 when the bytes there are not one.
std::size_t Utf8SequenceAt(const std::string& text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // The lead byte gives the length: 0xC3 means two bytes, 0xE2 three, 0xF0 four. A continuation
  // byte (0x80 to 0xBF) cannot start a sequence and gives 0.
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || at + length > text.size()) return 0;
  // Two units are enough, since a four-byte sequence becomes one surrogate pair.
  wchar_t wide[2];
  // The strict flag makes malformed bytes fail; without it they would be replaced and pass for a
  // character.
  const int converted = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data() + at,
                                            static_cast<int>(length), wide, 2);
  return converted > 0 ? length : 0;
}

// The character's bytes in the ANSI code page, when it holds the character
// itself and not merely a look-alike (a best fit) or the default character.
bool ExactAnsiBytes(const std::string& character, std::string& bytes) {
  const std::wstring wide = Widen(character);
  const int wide_length = static_cast<int>(wide.size());
  char buffer[8];
  BOOL used_default = FALSE;
  const int length = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), wide_length,
                                         buffer, sizeof(buffer), nullptr, &used_default);
  if (length <= 0 || used_default) return false;
  // Converting back and comparing catches any substitution the flag and used_default did not
  // report. A failed conversion gives an empty string, which differs from wide as well.
  wchar_t back[4];
  const int back_length = MultiByteToWideChar(CP_ACP, 0, buffer, length, back, 4);
  if (std::wstring(back, static_cast<std::size_t>(std::max(back_length, 0))) != wide) return false;
  bytes.assign(buffer, static_cast<std::size_t>(length));
  return true;
}

}  // namespace

// With code page 1252, the two bytes of "é" (C3 A9) become the single byte E9, while a Cyrillic
// "Ж" (D0 96), which it lacks, becomes "%D0%96".
std::string ToAnsiAddress(const std::string& utf8) {
  // A UTF-8 code page holds everything (and takes no default-character query).
  if (GetACP() == CP_UTF8) return utf8;
  std::string ansi;
  std::size_t at = 0;
  while (at < utf8.size()) {
    const auto byte = static_cast<unsigned char>(utf8[at]);
    if (byte < 0x80) {
      ansi += utf8[at++];
      continue;
    }
    const std::size_t length = Utf8SequenceAt(utf8, at);
    if (length == 0) {
      // Only this one byte is encoded and passed over, so a valid character right after it is
      // still recognized.
      AppendPercentEncoded(ansi, byte);
      ++at;
      continue;
    }
    const std::string character = utf8.substr(at, length);
    std::string bytes;
    if (ExactAnsiBytes(character, bytes)) {
      ansi += bytes;
    } else {
      // The UTF-8 bytes are encoded, not ANSI ones, so nothing of the character is lost.
      for (char c : character) AppendPercentEncoded(ansi, static_cast<unsigned char>(c));
    }
    at += length;
  }
  return ansi;
}

std::string FromAnsiCodePage(const std::string& ansi) {
  if (ansi.empty()) return {};
  const int size = static_cast<int>(ansi.size());
  int length = MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, wide.data(), length);
  return Narrow(wide);
}

std::string SystemMessage(unsigned long code) {
  wchar_t* buffer = nullptr;
  // With ALLOCATE_BUFFER the system stores a pointer to its own buffer through this argument,
  // hence the cast and the LocalFree. IGNORE_INSERTS leaves marks such as %1 in place, as no
  // values for them are passed.
  DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::string text;
  if (length != 0 && buffer != nullptr) {
    text = Narrow(std::wstring(buffer, length));
    LocalFree(buffer);
    // System messages usually end in a line break, which would split the sentence they are put
    // into.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
      text.pop_back();
    }
  }
  return text;
}

// Code 5 gives "Access is denied (error 5)." on an English system; a code without a message gives
// just "Error" and its number.
std::string SystemErrorText(unsigned long code) {
  std::string text = SystemMessage(code);
  // The code goes inside the sentence, before its full stop.
  while (!text.empty() && (text.back() == '.' || text.back() == ' ')) text.pop_back();
  if (text.empty()) return "Error " + std::to_string(code) + ".";
  return text + " (error " + std::to_string(code) + ").";
}

}  // namespace fendrel::platform::win32
