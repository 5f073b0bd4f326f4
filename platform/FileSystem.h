#pragma once

#include <string>
#include <string_view>

namespace fendrel::platform {

// Files are named by UTF-8 paths on both systems; a file's bytes are never
// converted.

struct ReadResult {
  enum class Status { Ok, Missing, Failed } status = Status::Ok;
  std::string bytes;
  std::string reason;  // for Failed
};

// Reads the whole file, as its bytes. Missing (without a reason) when there
// is no such file, or on Windows no such folder; Failed with the system's
// own words for anything else (no permission, a folder, a read error part
// way), and then no bytes.
ReadResult ReadWholeFile(const std::string& path);

struct WriteResult {
  bool ok = true;
  std::string reason;  // when not ok: for the user, with the system's own words
};

// Writes a temporary file in the same folder, flushes it to disk, puts it in
// place of `path` in one step and syncs the folder: a crash leaves the old
// file or the new one, never a mix (rename on Linux, ReplaceFileW on
// Windows; Linux alone syncs the folder). A read-only file is refused like a
// read-only folder; on failure the old file is untouched. A `path` that is a
// symbolic link stays one: the file it leads to is replaced, in its own folder.
// A failed save removes the files it made. On Linux, temporary files that
// killed saves left there are cleared once they are a minute old; no other
// file is ever removed. On Windows the system names the save's files (the new
// text, and the old file while it is moved aside) and a later save removes
// none that an earlier one left.
WriteResult ReplaceFileAtomically(const std::string& path, const std::string& bytes);

// The name of a save's temporary file beside `file_name`: a leading dot, the
// name, six letters or digits and ".tmp", e.g. ".fendrel.ini.Ab12Cd.tmp".
// Nobody names a file so, which is what lets the clean-up take only these.
inline constexpr std::size_t kTemporaryTagLength = 6;
inline constexpr std::string_view kTemporaryEnding = ".tmp";

inline std::string TemporaryName(const std::string& file_name, const std::string& tag) {
  return "." + file_name + "." + tag + std::string(kTemporaryEnding);
}

inline bool IsTemporaryName(std::string_view candidate, const std::string& file_name) {
  const std::size_t tag_at = 1 + file_name.size() + 1;
  if (candidate.size() != tag_at + kTemporaryTagLength + kTemporaryEnding.size() ||
      candidate.substr(0, tag_at) != "." + file_name + "." ||
      candidate.substr(tag_at + kTemporaryTagLength) != kTemporaryEnding) {
    return false;
  }
  for (const char c : candidate.substr(tag_at, kTemporaryTagLength)) {
    const bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!alnum) return false;
  }
  return true;
}

// The folder that holds the running executable, without a trailing separator.
// Linux: read from /proc/self/exe; "." when that cannot be read. Windows:
// GetModuleFileNameW; empty when that fails.
std::string ProgramDirectory();

}  // namespace fendrel::platform
