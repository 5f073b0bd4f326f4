#pragma once

#include <string>
#include <vector>

namespace fendrel::platform {

// Starting the browser programs.
class ProcessStarter {
 public:
  virtual ~ProcessStarter() = default;

  // Starts the program detached, each argument passed whole, never through a
  // shell; the program is not waited for. Returns false with a reason (the
  // system's own words) when it cannot be started.
  // Windows: CreateProcessW, each argument quoted so that the C runtime's
  // splitting gives it back unchanged, in a normal window that takes the focus.
  // Linux: posix_spawn in a session of its own, reading from and writing to
  // /dev/null and inheriting none of the program's open files; a program that
  // cannot be executed is reported here, and one that ends is collected at
  // once. A NUL character in the path or an argument is refused.
  virtual bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                            std::string& reason) = 0;

  // Hands a web address to the program the system opens such addresses with,
  // the user's default browser, which gets it on its command line. The system
  // builds that command line; the address is never given to a shell. Returns
  // false with a reason when nothing takes the address.
  // Windows: ShellExecuteExW with the "open" verb on the address itself,
  // whose blanks, quotes and a trailing backslash are percent-encoded first
  // so that the registered command line carries it whole.
  // Linux: xdg-open started as above with the address as its one argument;
  // false when xdg-open is not installed or cannot be started.
  virtual bool OpenInDefaultBrowser(const std::string& address, std::string& reason) = 0;
};

}  // namespace fendrel::platform
