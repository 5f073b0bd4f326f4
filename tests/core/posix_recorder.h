#pragma once

// A stand-in browser for tests with real processes: a script that writes its
// arguments, one NUL after each, to a record file, and beside it how it was
// started (its process and session, standard streams, open descriptors).

#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "TestFiles.h"

namespace fendrel::test {

// Waits for a file that another process puts in place in one step.
inline bool WaitForFile(const std::string& path,
                        std::chrono::seconds limit = std::chrono::seconds(15)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!std::filesystem::exists(path)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

inline std::vector<std::string> SplitNul(const std::string& bytes) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find('\0', start)) != std::string::npos; start = end + 1) {
    parts.push_back(bytes.substr(start, end - start));
  }
  return parts;
}

// No child of ours is left, running or unreaped, once the programs started
// have had a few seconds to end. Looks without collecting anything itself.
inline bool NoChildLeft() {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  siginfo_t info{};
  while (!(waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == -1 && errno == ECHILD)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

inline void WriteRecorderScript(const std::string& script_path, const std::string& record_path) {
  const std::string script =
      "#!/bin/sh\n"
      "out='" +
      record_path +
      "'\n"
      "in=$(readlink /proc/$$/fd/0); o=$(readlink /proc/$$/fd/1); e=$(readlink /proc/$$/fd/2)\n"
      "stat=$(cat /proc/$$/stat)\n"
      "{ for a in \"$@\"; do printf '%s\\0' \"$a\"; done; } > \"$out.tmp\"\n"
      "set -- $stat\n"
      "printf 'pid=%s\\nsid=%s\\nstdin=%s\\nstdout=%s\\nstderr=%s\\n' \"$1\" \"$6\" \"$in\" "
      "\"$o\" \"$e\" > \"$out.facts\"\n"
      "for f in /proc/$$/fd/*; do printf 'fd=%s\\n' \"$(readlink \"$f\")\"; done >> "
      "\"$out.facts\"\n"
      "mv \"$out.tmp\" \"$out\"\n";
  WriteBytes(script_path, script);
  chmod(script_path.c_str(), 0755);
}

// The arguments the recorder received, once it has run.
inline std::vector<std::string> WaitForRecord(const std::string& record_path) {
  if (!WaitForFile(record_path)) return {"<the recorder never ran>"};
  return SplitNul(ReadBytes(record_path));
}

}  // namespace fendrel::test
