#pragma once

#include <string>

namespace fendrel::platform {

struct ReadResult {
  enum class Status { Ok, Missing, Failed } status = Status::Ok;
  std::string bytes;
  std::string reason;  // for Failed
};

ReadResult ReadWholeFile(const std::string& path);

struct WriteResult {
  bool ok = true;
  std::string reason;
};

// Writes a temporary file in the same folder, flushes it to disk, puts it in
// place of `path` in one step and syncs the folder: a crash leaves the old
// file or the new one, never a mix. A read-only file is refused like a
// read-only folder; on failure the old file is untouched.
WriteResult ReplaceFileAtomically(const std::string& path, const std::string& bytes);

// The folder that holds the running executable, without a trailing separator.
std::string ProgramDirectory();

}  // namespace fendrel::platform
