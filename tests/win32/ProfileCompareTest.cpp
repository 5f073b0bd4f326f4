// Every value the program reads from a settings file through ProfileStore is
// what the system's own GetPrivateProfileStringA/W read for the same section
// and key, over the store's fixtures, the shipped file and odd files of our own;
// and what the store saves, in every text encoding, the system reads as written.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "platform/win32/WideText.h"
#include "store/ProfileStore.h"
#include "store/TextEncoding.h"
#include "tests/core/EncodingExamples.h"
#include "tests/win32/TestSupport.h"

namespace fendrel::wintest {
namespace {

using platform::win32::ToAnsiCodePage;

// Where the store reads a file differently from the system on purpose. Each
// entry names the file, section and key, and why.
struct KnownDifference {
  const char* file;
  const char* section;
  const char* key;
  const char* why;
};

constexpr const char* kStrayByte =
    "a byte that is not UTF-8 in a file with the UTF-8 mark: the system reads U+FFFD, the store "
    "its Windows-1252 character, so what the user had is kept";

// Cases where the store reads a file differently from the system on purpose.
const std::vector<KnownDifference> kKnownDifferences = {
    {"utf8-mark-stray-byte.ini", "1", "old", kStrayByte},
};

std::string ProgramFolderName(const std::wstring& path) {
  return Narrow(path.substr(path.find_last_of(L'\\') + 1));
}

void CollectIniFiles(const std::wstring& folder, std::vector<std::wstring>& files) {
  for (const std::wstring& name : FolderEntries(folder)) {
    std::wstring path = folder + L"\\" + name;
    if (GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_DIRECTORY) {
      CollectIniFiles(path, files);
    } else if (name.size() > 4 && _wcsicmp(name.c_str() + name.size() - 4, L".ini") == 0) {
      files.push_back(path);
    }
  }
}

std::vector<std::string> SplitNulList(const std::string& list) {
  std::vector<std::string> items;
  for (std::size_t at = 0; at < list.size() && list[at] != '\0';) {
    std::size_t end = list.find('\0', at);
    items.push_back(list.substr(at, end - at));
    at = end + 1;
  }
  return items;
}

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

bool HasMark(TextEncoding encoding) { return !ByteOrderMark(encoding).empty(); }

// What the system reads from a file: the text through the wide functions,
// which follow a file's byte-order mark, and the bytes the ANSI functions give
// the Windows program.
class SystemProfile {
 public:
  explicit SystemProfile(const std::wstring& path) : path_(Narrow(path)), wide_path_(path) {}

  std::vector<std::string> Sections() const {
    std::string buffer(1 << 16, '\0');
    DWORD length = GetPrivateProfileSectionNamesA(buffer.data(), buffer.size(), path_.c_str());
    buffer.resize(length);
    return SplitNulList(buffer + '\0');
  }

  std::vector<std::string> Keys(const std::string& section) const {
    std::string buffer(1 << 16, '\0');
    DWORD length = GetPrivateProfileStringA(section.c_str(), nullptr, "", buffer.data(),
                                            buffer.size(), path_.c_str());
    buffer.resize(length);
    return SplitNulList(buffer + '\0');
  }

  // In UTF-8; nullopt when the system says the key is not there.
  std::optional<std::string> ReadText(const std::string& section, const std::string& key) const {
    std::wstring buffer(1 << 16, L'\0');
    DWORD length =
        GetPrivateProfileStringW(Widen(section).c_str(), Widen(key).c_str(), Widen(kAbsent).c_str(),
                                 buffer.data(), buffer.size(), wide_path_.c_str());
    buffer.resize(length);
    return Present(Narrow(buffer));
  }

  // The system keeps a file it has read; this makes it read the file anew.
  void Forget() const { WritePrivateProfileStringW(nullptr, nullptr, nullptr, wide_path_.c_str()); }

  // In the ANSI code page.
  std::optional<std::string> ReadAnsi(const std::string& section, const std::string& key) const {
    std::string buffer(1 << 16, '\0');
    DWORD length = GetPrivateProfileStringA(section.c_str(), key.c_str(), kAbsent, buffer.data(),
                                            buffer.size(), path_.c_str());
    buffer.resize(length);
    return Present(buffer);
  }

 private:
  static constexpr char kAbsent[] =
      "\x01"
      "absent\x01";
  static std::optional<std::string> Present(const std::string& value) {
    if (value == kAbsent) return std::nullopt;
    return value;
  }

  std::string path_;
  std::wstring wide_path_;
};

std::vector<std::pair<std::string, std::string>> ProgramKeys(const ProfileStore& store) {
  std::vector<std::pair<std::string, std::string>> keys;
  for (const char* key : {"statusbar", "ontop", "browser", "left", "top"}) {
    keys.emplace_back("general", key);
  }
  for (int i = 1; i <= 5; ++i) keys.emplace_back("history", std::to_string(i));
  keys.emplace_back("engines", "total");
  keys.emplace_back("engines", "startup");
  int total = std::atoi(store.Read("engines", "total").c_str());
  for (int entry = 1; entry <= std::min(total, 100); ++entry) {
    for (const char* field : {"name", "cat", "home", "adv", "pre", "suf", "pic"}) {
      keys.emplace_back(std::to_string(entry), field);
    }
  }
  return keys;
}

std::string Show(const std::optional<std::string>& value) {
  return value ? "\"" + *value + "\"" : "(absent)";
}

TEST(ProfileCompareTest, SystemCodePageIsTheOneTheStoreAssumesForOldFiles) {
  EXPECT_EQ(GetACP(), 1252u) << "non-UTF-8 files are compared as Windows-1252";
}

TEST(ProfileCompareTest, StoreReadsWhatTheSystemReads) {
  std::vector<std::wstring> corpus;
  CollectIniFiles(SourcePath("tests/fixtures"), corpus);
  CollectIniFiles(SourcePath("tests/win32/ini"), corpus);
  corpus.push_back(SourcePath("data/fendrel.ini"));
  ASSERT_GE(corpus.size(), 8u);

  std::set<std::string> differences_seen;
  for (const std::wstring& source : corpus) {
    const std::string file = ProgramFolderName(source);
    SCOPED_TRACE(file);
    TempFolder folder(L"fendrel ini");
    const std::string bytes = ReadBytes(source).value_or("");
    WriteBytes(folder / L"fendrel.ini", bytes);

    ProfileStore store;
    store.SetDirectory(Narrow(folder.native()));
    ASSERT_FALSE(store.StartedFromShipped());
    // A file with a mark is compared as text, any other as the bytes of its lines.
    const TextEncoding encoding = store.Document().encoding();
    SystemProfile system(folder / L"fendrel.ini");

    std::vector<std::pair<std::string, std::string>> probes = ProgramKeys(store);
    for (const std::string& section : system.Sections()) {
      for (const std::string& key : system.Keys(section)) {
        probes.emplace_back(section, key);
        probes.emplace_back(Upper(section), Upper(key));
      }
    }

    for (const auto& [section, key] : probes) {
      std::optional<std::string> ours;
      if (store.Has(section, key)) {
        ours = HasMark(encoding) ? store.Read(section, key)
                                 : EncodeText(store.Read(section, key), encoding).value_or("");
      }
      std::optional<std::string> theirs =
          HasMark(encoding) ? system.ReadText(section, key) : system.ReadAnsi(section, key);
      if (ours == theirs) continue;

      const KnownDifference* known = nullptr;
      for (const KnownDifference& difference : kKnownDifferences) {
        if (file == difference.file && _stricmp(section.c_str(), difference.section) == 0 &&
            _stricmp(key.c_str(), difference.key) == 0) {
          known = &difference;
        }
      }
      if (known != nullptr) {
        differences_seen.insert(std::string(known->file) + known->section + known->key);
        continue;
      }
      ADD_FAILURE() << "[" << section << "] " << key << ": system " << Show(theirs) << ", store "
                    << Show(ours);
    }
  }
  for (const KnownDifference& difference : kKnownDifferences) {
    EXPECT_TRUE(
        differences_seen.count(std::string(difference.file) + difference.section + difference.key))
        << "no longer differs: " << difference.file << " [" << difference.section << "] "
        << difference.key;
  }
}

// What the store writes, the system reads back the same, in a file that
// came from the system's side (CRLF, Windows-1252) and in a new one, which
// the non-ASCII values make UTF-8 with the mark.
TEST(ProfileCompareTest, SystemReadsWhatTheStoreSaved) {
  const std::vector<std::tuple<std::string, std::string, std::string>> writes = {
      {"general", "browser", "IE"},
      {"general", "left", "2385"},
      {"1", "name", "Atlas "},
      {"1", "pre", "\"quoted\""},
      {"history", "1", "caf\xC3\xA9 + \xE2\x82\xAC"},
      {"history", "2", "  blanks kept inside  "},
      {"engines", "total", "7"},
      {"7", "name", "New engine"},
      {"7", "pre", "http://example.com/?q=a=b&c"},
      {"History", "3", "mixed case section name"},
  };
  for (const std::wstring& source : {SourcePath("tests/win32/ini/cp1252.ini"), std::wstring()}) {
    SCOPED_TRACE(Narrow(source));
    TempFolder folder(L"fendrel save");
    if (!source.empty()) WriteBytes(folder / L"fendrel.ini", ReadBytes(source).value_or(""));
    ProfileStore store;
    store.SetDirectory(Narrow(folder.native()));
    for (const auto& [section, key, value] : writes) store.Write(section, key, value);
    SaveOutcome saved = store.Save();
    ASSERT_TRUE(saved.ok) << saved.reason;

    SystemProfile system(folder / L"fendrel.ini");
    ProfileStore reread;
    reread.SetDirectory(Narrow(folder.native()));
    for (const auto& [section, key, value] : writes) {
      SCOPED_TRACE(section + "/" + key);
      EXPECT_EQ(reread.Read(section, key), store.Read(section, key));
      EXPECT_EQ(system.ReadText(section, key), store.Read(section, key));
      EXPECT_EQ(system.ReadAnsi(section, key), ToAnsiCodePage(store.Read(section, key)));
    }
  }
}

void ExpectSystemReads(const SystemProfile& system, const std::vector<test::Entry>& entries) {
  for (const test::Entry& entry : entries) {
    SCOPED_TRACE("[" + entry.section + "] " + entry.key);
    const std::string text = entry.windows.value_or(entry.value);
    EXPECT_EQ(system.ReadText(entry.section, entry.key), text);
    EXPECT_EQ(system.ReadAnsi(entry.section, entry.key), ToAnsiCodePage(text));
  }
}

// Each encoding example as the system reads it, before and after the store's
// save: what the store reads, wherever the example names no difference.
TEST(ProfileCompareTest, SystemReadsEachEncodingAsTheStoreDoes) {
  for (const test::EncodingCase& example : test::EncodingCases()) {
    SCOPED_TRACE(example.name);
    TempFolder folder(L"fendrel encoding");
    const std::wstring file = folder / L"fendrel.ini";
    WriteBytes(file, example.file);
    const SystemProfile system(file);
    ExpectSystemReads(system, example.read);

    ProfileStore store;
    store.SetDirectory(Narrow(folder.native()));
    for (const test::Entry& entry : example.writes) {
      store.Write(entry.section, entry.key, entry.value);
    }
    const SaveOutcome saved = store.Save();
    ASSERT_TRUE(saved.ok) << saved.reason;
    EXPECT_EQ(ReadBytes(file), example.saved);
    system.Forget();
    ExpectSystemReads(system, example.reread);
  }
}

}  // namespace
}  // namespace fendrel::wintest
