#pragma once

#include <string>

namespace fendrel::platform::win32 {

// The program keeps text as UTF-8; the system's wide functions take UTF-16.
std::wstring Widen(const std::string& utf8);
std::string Narrow(const std::wstring& wide);

// The bytes an ANSI program of this system expects for the text; characters
// the code page lacks become its default character.
std::string ToAnsiCodePage(const std::string& utf8);
// The same for a web address: a character the code page cannot hold exactly
// is sent as its UTF-8 bytes, percent-encoded, as a browser sends it. So are
// bytes that are not UTF-8. Everything else goes unchanged.
std::string ToAnsiAddress(const std::string& utf8);
// Text in the ANSI code page, as the ANSI functions give it, in UTF-8.
std::string FromAnsiCodePage(const std::string& ansi);

// The system's own wording for an error code; empty when it has none.
std::string SystemMessage(unsigned long code);
// That wording as one sentence with the code itself, as in "Access is denied
// (error 5)."; "Error 5." when the system has no wording.
std::string SystemErrorText(unsigned long code);

}  // namespace fendrel::platform::win32
