#include "platform/FileSystem.h"

#include <windows.h>

#include "platform/win32/WideText.h"

namespace fendrel::platform {
namespace {

using win32::Narrow;
using win32::SystemErrorText;
using win32::Widen;

class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle() { Close(); }
  HANDLE get() const { return handle_; }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  bool Close() {
    if (!valid()) return true;
    BOOL closed = CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
    return closed != FALSE;
  }

 private:
  HANDLE handle_;
};

std::wstring FolderOf(const std::wstring& path) {
  std::size_t cut = path.find_last_of(L"\\/");
  if (cut == std::wstring::npos) return L".";
  if (cut == 0 || (cut == 2 && path[1] == L':')) return path.substr(0, cut + 1);
  return path.substr(0, cut);
}

// Two sentences for the user: what went wrong, and the system's reason.
WriteResult Failure(const std::string& what, DWORD code) {
  return {false, what + ". " + SystemErrorText(code)};
}

bool WriteAll(HANDLE file, const std::string& bytes) {
  std::size_t written_total = 0;
  while (written_total < bytes.size()) {
    DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written_total, 1 << 20));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data() + written_total, chunk, &written, nullptr)) return false;
    written_total += written;
  }
  return true;
}

// A new, empty file beside the settings, named by the system so that no two
// saves meet (fen....tmp); a save killed part-way leaves it behind, and it is
// never removed by a later one.
std::wstring ReserveTemporaryName(const std::wstring& folder) {
  wchar_t name[MAX_PATH];
  if (GetTempFileNameW(folder.c_str(), L"fen", 0, name) == 0) return {};
  return name;
}

HANDLE CreateTemporaryFile(const std::wstring& folder, std::wstring& temporary) {
  temporary = ReserveTemporaryName(folder);
  if (temporary.empty()) return INVALID_HANDLE_VALUE;
  HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD code = GetLastError();
    DeleteFileW(temporary.c_str());
    SetLastError(code);
  }
  return file;
}

// Puts `temporary` in place of the existing `target`. ReplaceFileW keeps the
// old file's attributes and permissions. It moves the old file aside first;
// given no name for it, Wine's makes one of its own (rf....tmp) and leaves it
// behind when the file is locked. So it gets one of ours, and whatever
// happens only the settings file stays: the old one where the replacement
// failed, the new one where it worked.
WriteResult ReplaceExisting(const std::wstring& target, const std::wstring& temporary,
                            const std::wstring& folder) {
  const std::wstring aside = ReserveTemporaryName(folder);
  if (aside.empty()) {
    const DWORD code = GetLastError();
    DeleteFileW(temporary.c_str());
    return Failure("No temporary file could be made next to it", code);
  }
  // Only the name is wanted: the move makes the file.
  DeleteFileW(aside.c_str());
  if (ReplaceFileW(target.c_str(), temporary.c_str(), aside.c_str(),
                   REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
    DeleteFileW(aside.c_str());
    return {};
  }
  const DWORD code = GetLastError();
  DeleteFileW(temporary.c_str());
  // The old file moved aside, and the new one could not take its place: the
  // old one goes back.
  const bool moved_aside = GetFileAttributesW(aside.c_str()) != INVALID_FILE_ATTRIBUTES &&
                           GetFileAttributesW(target.c_str()) == INVALID_FILE_ATTRIBUTES;
  if (moved_aside && !MoveFileExW(aside.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) {
    return Failure("The file could not be replaced, and the old one is kept as " + Narrow(aside),
                   code);
  }
  DeleteFileW(aside.c_str());
  return Failure("The file could not be replaced", code);
}

}  // namespace

ReadResult ReadWholeFile(const std::string& path) {
  ReadResult result;
  FileHandle file(CreateFileW(Widen(path).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) {
    DWORD code = GetLastError();
    if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) {
      result.status = ReadResult::Status::Missing;
    } else {
      result.status = ReadResult::Status::Failed;
      result.reason = SystemErrorText(code);
    }
    return result;
  }
  char buffer[1 << 16];
  for (;;) {
    DWORD read = 0;
    if (!ReadFile(file.get(), buffer, sizeof(buffer), &read, nullptr)) {
      result.status = ReadResult::Status::Failed;
      result.reason = SystemErrorText(GetLastError());
      result.bytes.clear();
      return result;
    }
    if (read == 0) break;
    result.bytes.append(buffer, read);
  }
  return result;
}

WriteResult ReplaceFileAtomically(const std::string& path, const std::string& bytes) {
  const std::wstring target = Widen(path);
  const DWORD attributes = GetFileAttributesW(target.c_str());
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  // Replacing renames over the file, which the system allows even for a
  // read-only one in some setups; the user marked it read-only, so keep it.
  if (exists && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    return Failure("The file is read-only", ERROR_ACCESS_DENIED);
  }
  if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return Failure("A folder has the file's name", ERROR_ACCESS_DENIED);
  }

  const std::wstring folder = FolderOf(target);
  std::wstring temporary;
  {
    FileHandle file(CreateTemporaryFile(folder, temporary));
    if (!file.valid()) {
      return Failure("No temporary file could be made next to it", GetLastError());
    }
    if (!WriteAll(file.get(), bytes) || !FlushFileBuffers(file.get())) {
      DWORD code = GetLastError();
      file.Close();
      DeleteFileW(temporary.c_str());
      return Failure("The temporary file could not be written", code);
    }
    if (!file.Close()) {
      DWORD code = GetLastError();
      DeleteFileW(temporary.c_str());
      return Failure("The temporary file could not be closed", code);
    }
  }

  if (exists) return ReplaceExisting(target, temporary, folder);
  // A file that does not exist yet is simply moved into place.
  if (!MoveFileExW(temporary.c_str(), target.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    DWORD code = GetLastError();
    DeleteFileW(temporary.c_str());
    return Failure("The file could not be replaced", code);
  }
  return {};
}

std::string ProgramDirectory() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  std::size_t cut = path.find_last_of(L"\\/");
  if (cut != std::wstring::npos) path.resize(cut);
  return Narrow(path);
}

}  // namespace fendrel::platform
