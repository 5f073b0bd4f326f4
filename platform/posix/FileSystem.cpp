#include "platform/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <string>

namespace fendrel::platform {
namespace {

// The system's reason as a sentence of its own ("Permission denied.").
std::string ErrorText(int error) { return std::string(std::strerror(error)) + "."; }

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// A save killed part-way leaves its temporary file behind. Those of earlier
// runs go; a recent one may belong to another copy of the program saving now.
// Only names of the temporary form are touched, never a file a person made.
void RemoveLeftoverTemporaries(const std::string& folder, const std::string& name) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  const time_t now = ::time(nullptr);
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTemporaryName(entry->d_name, name)) continue;
    const std::string path = folder + "/" + entry->d_name;
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && now - info.st_mtime > 60) {
      ::unlink(path.c_str());
    }
  }
  ::closedir(dir);
}

// The file that `path` leads to through any chain of symbolic links, relative
// targets taken from the folder of the link that names them. A target that
// does not exist yet is where the file will be made.
bool FollowLinks(std::string& path, int& error) {
  constexpr int kMostLinks = 40;  // as the kernel allows
  for (int hop = 0; hop <= kMostLinks; ++hop) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
      if (errno == ENOENT) return true;
      error = errno;
      return false;
    }
    if (!S_ISLNK(info.st_mode)) return true;
    std::string target(PATH_MAX, '\0');
    const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    if (n < 0) {
      error = errno;
      return false;
    }
    target.resize(static_cast<std::size_t>(n));
    path = !target.empty() && target.front() == '/' ? target : FolderOf(path) + "/" + target;
  }
  error = ELOOP;
  return false;
}

}  // namespace

ReadResult ReadWholeFile(const std::string& path) {
  ReadResult result;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    result.status = errno == ENOENT ? ReadResult::Status::Missing : ReadResult::Status::Failed;
    result.reason = ErrorText(errno);
    return result;
  }
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      result.status = ReadResult::Status::Failed;
      result.reason = ErrorText(errno);
      result.bytes.clear();
      break;
    }
    if (n == 0) break;
    result.bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return result;
}

WriteResult ReplaceFileAtomically(const std::string& link_or_file, const std::string& bytes) {
  // Renaming over a symbolic link would put a plain file in its place and
  // leave the file it names behind with the old text.
  std::string path = link_or_file;
  if (int error = 0; !FollowLinks(path, error)) return {false, ErrorText(error)};

  // Root may write anything, so a read-only file is refused by its mode, as
  // the user meant it.
  mode_t mode = 0644;
  struct stat existing {};
  if (::stat(path.c_str(), &existing) == 0) {
    if ((existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
      return {false, "The file is read-only."};
    }
    mode = existing.st_mode & 07777;
  }

  const std::string folder = FolderOf(path);
  const std::string name = path.substr(path.rfind('/') + 1);
  RemoveLeftoverTemporaries(folder, name);
  std::string temp = folder + "/" + TemporaryName(name, std::string(kTemporaryTagLength, 'X'));
  const int fd = ::mkstemps(temp.data(), static_cast<int>(kTemporaryEnding.size()));
  if (fd < 0) return {false, ErrorText(errno)};

  const auto fail = [&](int error) {
    ::close(fd);
    ::unlink(temp.c_str());
    return WriteResult{false, ErrorText(error)};
  };
  if (::fchmod(fd, mode) != 0) return fail(errno);
  if (!WriteAll(fd, bytes)) return fail(errno);
  if (::fsync(fd) != 0) return fail(errno);
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return {false, ErrorText(error)};
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return {false, ErrorText(error)};
  }
  // The rename reaches the disk with the folder.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}

std::string ProgramDirectory() {
  char buffer[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return ".";
  return FolderOf(std::string(buffer, static_cast<std::size_t>(n)));
}

}  // namespace fendrel::platform
