#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace fendrel::platform {

// The two places the program reads: HKEY_LOCAL_MACHINE (the browsers'
// application paths) and HKEY_CLASSES_ROOT (the command that opens a scheme).
enum class RegistryHive { LocalMachine, ClassesRoot };

// The system's own numbers for the value types and results the program sees,
// so that a backend without a registry answers in the same terms.
inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegExpandSz = 2;
inline constexpr long kRegSuccess = 0;
inline constexpr long kRegFileNotFound = 2;
inline constexpr long kRegMoreData = 234;

// A key opened for reading its values.
class RegistryKey {
 public:
  virtual ~RegistryKey() = default;

  // Copies the named value ("" = the default value) into buffer. size is the
  // buffer's size on entry and the value's size in bytes on return (a string
  // counts its terminator); a null buffer asks for the size alone. type gets
  // the value's type (kRegSz, kRegExpandSz or another of the system's).
  // Returns kRegSuccess, kRegFileNotFound when the key has no such value, or
  // kRegMoreData when the buffer is too small (the buffer then untouched);
  // Windows returns its other error codes as they come (a closed key, a
  // value that cannot be read).
  // Linux: a key has its default value only, one kRegSz string; any other
  // name is kRegFileNotFound.
  virtual long QueryValue(const std::string& name, std::uint32_t& type, unsigned char* buffer,
                          std::uint32_t& size) = 0;

  // Gives the key back to the system; closing twice does nothing. A key also
  // closes when it is destroyed. Linux: nothing to give back.
  virtual void Close() = 0;
};

// The system's registry, read only.
//
// Linux has no registry. Its backend answers the only keys the program
// reads the way a Windows machine answers them for an installed browser, from
// what the desktop has: the application path of netscape.exe is the user's
// browser program ($BROWSER, else x-www-browser, else a common browser on
// PATH) and that of iexplore.exe is the desktop's URL opener, xdg-open. So
// the one browser bridge finds, greys out and starts the two choices on both
// systems alike.
class Registry {
 public:
  virtual ~Registry() = default;

  // Opens a key for reading values; nullptr when it does not exist or cannot
  // be opened, which the caller takes for "not installed".
  // Linux: only the application-path keys of netscape.exe and iexplore.exe
  // under LocalMachine open (letter case ignored), and only while the program
  // they stand for is there; every other key is nullptr.
  virtual std::unique_ptr<RegistryKey> OpenKeyForRead(RegistryHive hive,
                                                      const std::string& path) = 0;

  // The bytes of a string value as the program keeps text, in UTF-8.
  // Windows: values are read with the ANSI functions, so this converts from
  // the system's ANSI code page. Linux: the bytes are UTF-8 already and come
  // back unchanged.
  virtual std::string StringValueText(const std::string& bytes) const { return bytes; }

  // What the system runs to open an address of `scheme` ("http"): the program
  // registered for it, the user's default browser. Empty when none is. Read
  // here from the scheme's own key, <scheme>\shell\open\command under
  // HKEY_CLASSES_ROOT; a backend whose system keeps the user's choice
  // elsewhere asks the system instead.
  // Windows: the system's association lookup (AssocQueryStringW), which
  // follows the default browser the user picked on Windows 8 and later.
  // Linux: the path of xdg-open for "http" and "https", which hands the
  // address to the desktop's default browser; empty for any other scheme and
  // when xdg-open is not installed.
  virtual std::string OpenCommandOf(const std::string& scheme);
};

}  // namespace fendrel::platform
