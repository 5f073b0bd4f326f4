#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace fendrel::testing {

// A fresh folder under the system's temporary folder, removed with all it
// holds when the test is done, read-only files and folders included.
class TempFolder {
 public:
  // The folder is named `name_hint` and a number no other folder there has.
  explicit TempFolder(const std::filesystem::path& name_hint = "fendrel-test") {
    std::random_device random;
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (;;) {
      std::filesystem::path candidate = base / name_hint;
      candidate += "-" + std::to_string(random() % 1000000000u);
      if (std::filesystem::create_directory(candidate)) {
        where_ = candidate;
        break;
      }
    }
    const std::u8string utf8 = where_.u8string();
    text_.assign(utf8.begin(), utf8.end());
  }
  ~TempFolder() {
    MakeWritable(where_);
    std::error_code ignored;
    std::filesystem::remove_all(where_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // UTF-8, as the program's own paths are.
  const std::string& path() const { return text_; }
  // As the system's own calls take it (wide on Windows).
  const std::filesystem::path::string_type& native() const { return where_.native(); }
  const std::filesystem::path& where() const { return where_; }

  // A name inside, joined the way each side's tests write paths.
  std::string operator/(const std::string& name) const { return text_ + "/" + name; }
  std::wstring operator/(const std::wstring& name) const { return where_.wstring() + L"\\" + name; }

 private:
  // A folder without write or search permission cannot be emptied, and
  // Windows deletes no read-only file.
  // Links are left alone: what they point at is not the test's.
  static void MakeWritable(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    if (error || std::filesystem::is_symlink(status)) return;
    std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, error);
    if (!std::filesystem::is_directory(status)) return;
    for (std::filesystem::directory_iterator it(path, error), end; !error && it != end;
         it.increment(error)) {
      MakeWritable(it->path());
    }
  }

  std::filesystem::path where_;
  std::string text_;
};

}  // namespace fendrel::testing
