// The settings file's reading and atomic replacement with the system's own
// file functions.
#include <gtest/gtest.h>
#include <windows.h>

#include <iterator>

#include "platform/FileSystem.h"
#include "tests/win32/TestSupport.h"

namespace fendrel::wintest {
namespace {

// Checks saving and reading a settings file by running the platform calls on a fresh temporary
// folder and then looking at the disk through separate helpers. Most cases write known old bytes,
// try a replacement, and compare the result, the file's bytes and the folder's listing, so a
// half-done save or a leftover shows up. The other cases cover how failures are worded, how a
// missing file differs from an unreadable one, and how UTF-8 paths map to wide ones. Tests share
// only constants and helpers, so their order does not matter.
const std::string kOld = "[general]\r\nstatusbar=1\r\n";
// Line ends, a NUL, bytes that are not UTF-8: nothing is translated.
const std::string kNew = std::string("[general]\r\nstatusbar=0\n\0\xFF\xE9\r", 28);

TEST(FileSystemTest, ReplacesTheFileAndLeavesNoTemporaryFileBehind) {
  TempFolder folder;
  const std::wstring file = folder / L"fendrel.ini";
  WriteBytes(file, kOld);

  platform::WriteResult result = platform::ReplaceFileAtomically(Narrow(file), kNew);

  ASSERT_TRUE(result.ok) << result.reason;
  // The comparison goes by length, so bytes after the embedded NUL count too.
  EXPECT_EQ(ReadBytes(file), kNew);
  EXPECT_EQ(FolderEntries(folder.native()), std::vector<std::wstring>{L"fendrel.ini"});
  platform::ReadResult read = platform::ReadWholeFile(Narrow(file));
  EXPECT_EQ(read.status, platform::ReadResult::Status::Ok);
  EXPECT_EQ(read.bytes, kNew);
}

TEST(FileSystemTest, CreatesAFileThatDoesNotExistYet) {
  TempFolder folder;
  const std::wstring file = folder / L"fendrel.ini";
  platform::WriteResult result = platform::ReplaceFileAtomically(Narrow(file), kNew);
  ASSERT_TRUE(result.ok) << result.reason;
  EXPECT_EQ(ReadBytes(file), kNew);
  EXPECT_EQ(FolderEntries(folder.native()), std::vector<std::wstring>{L"fendrel.ini"});
}

TEST(FileSystemTest, ReadOnlyFileIsRefusedWithAReasonAndKeptAsItWas) {
  TempFolder folder;
  const std::wstring file = folder / L"fendrel.ini";
  WriteBytes(file, kOld);
  // Set after the old bytes are written, since a read-only file refuses to be opened for writing.
  ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));

  platform::WriteResult result = platform::ReplaceFileAtomically(Narrow(file), kNew);

  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.reason.find("read-only"), std::string::npos) << result.reason;
  EXPECT_EQ(ReadBytes(file), kOld);
  // A save that cleared the attribute before giving up would pass the byte check and be caught
  // only here.
  EXPECT_TRUE(GetFileAttributesW(file.c_str()) & FILE_ATTRIBUTE_READONLY);
  EXPECT_EQ(FolderEntries(folder.native()), std::vector<std::wstring>{L"fendrel.ini"});
}

// A reason for the user reads as a sentence: a capital letter first, a full
// stop last, nothing nested in brackets.
void ExpectSentence(const std::string& text) {
  // Stops this helper before front() and back(), which are undefined on an empty string. ASSERT
  // returns from the helper alone, so the calling test carries on.
  ASSERT_FALSE(text.empty());
  EXPECT_TRUE(text.front() >= 'A' && text.front() <= 'Z') << text;
  EXPECT_EQ(text.back(), '.') << text;
  EXPECT_EQ(text.find("))"), std::string::npos) << text;
  // Catches a code added after a finished sentence: "Access is denied. (error 5)." fails, "Access
  // is denied (error 5)." passes.
  EXPECT_EQ(text.find(". ("), std::string::npos) << text;
  // Windows message texts normally end in a line break, which must be trimmed before the text goes
  // into a sentence.
  EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << text;
}

// The settings file held open by another program: a save fails while it is
// held, however often it is tried, and leaves nothing in the folder but the
// file itself, untouched; once it is let go a save succeeds. Holding it with
// every kind of sharing blocks nothing.
TEST(FileSystemTest, ASaveOfAHeldFileFailsLeavingNothingAndWorksOnceLetGo) {
  // Replacing a file needs delete access to it, and Windows grants that only if every open handle
  // shares deletion. Hence sharing reads and writes still blocks, and only the last row lets the
  // save through.
  const struct {
    const char* what;
    DWORD share;
    bool blocks;
  } rows[] = {
      {"no sharing", 0, true},
      {"shared for reading", FILE_SHARE_READ, true},
      {"shared for reading and writing", FILE_SHARE_READ | FILE_SHARE_WRITE, true},
      {"shared for everything", FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    TempFolder folder;
    const std::wstring file = folder / L"fendrel.ini";
    WriteBytes(file, kOld);
    HANDLE held = CreateFileW(file.c_str(), GENERIC_READ, row.share, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);

    for (int attempt = 0; attempt < 3; ++attempt) {  // the first save and two retries
      const platform::WriteResult result = platform::ReplaceFileAtomically(Narrow(file), kNew);
      if (!row.blocks) {
        EXPECT_TRUE(result.ok) << result.reason;
        // One success is enough for the row that does not block; the repeats are there to show
        // that failed saves do not pile up temporary files.
        break;
      }
      EXPECT_FALSE(result.ok);
      ExpectSentence(result.reason);
      // Searching backwards from position 0 can match only at the very start, so this is a "starts
      // with" test.
      EXPECT_EQ(result.reason.rfind("The file could not be replaced. ", 0), 0u) << result.reason;
      EXPECT_EQ(FolderEntries(folder.native()), std::vector<std::wstring>{L"fendrel.ini"})
          << "after attempt " << attempt;
    }
    // Closed before the bytes are read back, because a handle with no sharing would refuse that
    // read as well.
    CloseHandle(held);
    EXPECT_EQ(ReadBytes(file), row.blocks ? kOld : kNew);
    EXPECT_EQ(FolderEntries(folder.native()), std::vector<std::wstring>{L"fendrel.ini"});

    const platform::WriteResult freed = platform::ReplaceFileAtomically(Narrow(file), kNew);
    ASSERT_TRUE(freed.ok) << freed.reason;
    EXPECT_EQ(ReadBytes(file), kNew);
    EXPECT_EQ(FolderEntries(folder.native()), std::vector<std::wstring>{L"fendrel.ini"});
  }
}

// Provokes five different failures, keeps each reason, and checks the shape of all of them
// together in the last loop.
TEST(FileSystemTest, EveryReasonIsASentenceWithTheSystemsCode) {
  TempFolder folder;
  const std::wstring file = folder / L"fendrel.ini";
  WriteBytes(file, kOld);
  ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
  const platform::WriteResult read_only = platform::ReplaceFileAtomically(Narrow(file), kNew);
  SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(read_only.reason.rfind("The file is read-only. ", 0), 0u) << read_only.reason;
  // 5 is the system's access-denied code; it must survive behind the plainer opening words.
  EXPECT_NE(read_only.reason.find(" (error 5)."), std::string::npos) << read_only.reason;

  const platform::WriteResult no_folder =
      platform::ReplaceFileAtomically(Narrow(folder / L"gone\\fendrel.ini"), kNew);
  EXPECT_FALSE(no_folder.ok);

  // A folder takes the file's name, so the path exists but can be neither read nor replaced as a
  // file.
  CreateDirectoryW((folder / L"folder.ini").c_str(), nullptr);
  const platform::ReadResult a_folder = platform::ReadWholeFile(Narrow(folder / L"folder.ini"));
  EXPECT_EQ(a_folder.status, platform::ReadResult::Status::Failed);
  const platform::WriteResult over_a_folder =
      platform::ReplaceFileAtomically(Narrow(folder / L"folder.ini"), kNew);
  EXPECT_EQ(over_a_folder.reason.rfind("A folder has the file's name. ", 0), 0u)
      << over_a_folder.reason;

  // Sharing nothing makes the next open fail with 32, a sharing violation, even within the same
  // process.
  HANDLE held = CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const platform::ReadResult locked = platform::ReadWholeFile(Narrow(file));
  CloseHandle(held);
  EXPECT_EQ(locked.status, platform::ReadResult::Status::Failed);
  EXPECT_NE(locked.reason.find(" (error 32)."), std::string::npos) << locked.reason;

  for (const std::string& reason :
       {read_only.reason, no_folder.reason, a_folder.reason, over_a_folder.reason, locked.reason}) {
    ExpectSentence(reason);
  }
}

// Moves a file's last-write time the given number of seconds into the past.
void SetAge(const std::wstring& path, unsigned long long seconds) {
  HANDLE file = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  ULARGE_INTEGER time;
  // FILETIME is two 32-bit halves, so it is copied into one 64-bit value that can borrow across
  // them.
  time.LowPart = now.dwLowDateTime;
  time.HighPart = now.dwHighDateTime;
  // File times count units of 100 nanoseconds, ten million to a second: 3600 seconds is
  // 36,000,000,000 units, more than the low half can hold.
  time.QuadPart -= seconds * 10'000'000ULL;
  const FILETIME then{time.LowPart, time.HighPart};
  // The null arguments leave the creation and last-access times unchanged.
  EXPECT_TRUE(SetFileTime(file, nullptr, nullptr, &then));
  CloseHandle(file);
}

// The system names the temporary file; a save removes no file but its own,
// however old and whatever its name, leftovers of killed saves included.
TEST(FileSystemTest, ASaveRemovesNoFileButItsOwnTemporary) {
  // Names close to the settings file's or to a temporary file's, plus one unrelated, so a clean-up
  // by pattern would be noticed.
  const wchar_t* const others[] = {
      L".fendrel.ini.Ab12Cd.tmp",
      L"fendrel.ini.backup",
      L"fendrel.ini.2024v1",
      L"fen1A2B.tmp",
      L"notes.txt",
  };
  TempFolder folder;
  const std::wstring file = folder / L"fendrel.ini";
  WriteBytes(file, kOld);
  for (const wchar_t* name : others) {
    WriteBytes(folder / name, "mine");
    // An hour old, so a clean-up that goes by age would take them too.
    SetAge(folder / name, 3600);
  }

  // The second save runs in the folder as the first left it.
  for (int save = 0; save < 2; ++save) {
    const platform::WriteResult result = platform::ReplaceFileAtomically(Narrow(file), kNew);
    ASSERT_TRUE(result.ok) << result.reason;
  }
  EXPECT_EQ(ReadBytes(file), kNew);
  for (const wchar_t* name : others) {
    EXPECT_EQ(ReadBytes(folder / name), "mine") << Narrow(name);
  }
  // Nothing else is left beside them.
  int files = 0;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder / L"*").c_str(), &found);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  // FindFirstFileW has already filled in the first entry, so it is counted before the next is
  // asked for.
  do {
    // Skips the "." and ".." entries, which are directories.
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) ++files;
  } while (FindNextFileW(search, &found));
  FindClose(search);
  // The settings file and the five others make 6; a leftover temporary under any name would make
  // it 7.
  EXPECT_EQ(files, 1 + static_cast<int>(std::size(others)));
}

TEST(FileSystemTest, MissingFolderFailsWithTheSystemsReason) {
  TempFolder folder;
  const std::wstring file = folder / L"no such folder\\fendrel.ini";
  platform::WriteResult result = platform::ReplaceFileAtomically(Narrow(file), kNew);
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.reason.empty());
  // The failed save neither creates the missing folder nor drops its temporary file in the parent.
  EXPECT_TRUE(FolderEntries(folder.native()).empty());
}

TEST(FileSystemTest, NonAsciiPathIsTheSameFileForTheWideFunctions) {
  // Mixes characters that Windows-1252 has with Japanese ones it lacks, so the path cannot pass
  // through that code page intact.
  TempFolder folder(L"fendrel Gr\u00FC\u00DFe \u20AC \u65E5\u672C");
  const std::string utf8_folder = Narrow(folder.native());
  // The bytes C3 A9 are U+00E9 in UTF-8; taken as Windows-1252 they would name a file with two
  // other characters, and the listing below would differ.
  const std::string path = utf8_folder + "\\Einstellungen \xC3\xA9.ini";

  platform::WriteResult result = platform::ReplaceFileAtomically(path, kNew);
  ASSERT_TRUE(result.ok) << result.reason;
  EXPECT_EQ(FolderEntries(folder.native()), std::vector<std::wstring>{L"Einstellungen \u00E9.ini"});
  EXPECT_EQ(ReadBytes(folder / L"Einstellungen \u00E9.ini"), kNew);
  EXPECT_EQ(platform::ReadWholeFile(path).bytes, kNew);
}

TEST(FileSystemTest, ReadTellsAMissingFileFromOneThatCannotBeRead) {
  TempFolder folder;
  platform::ReadResult missing = platform::ReadWholeFile(Narrow(folder / L"fendrel.ini"));
  EXPECT_EQ(missing.status, platform::ReadResult::Status::Missing);
  // A missing parent folder gives a different system error from a missing file, yet both must
  // count as Missing.
  platform::ReadResult missing_folder =
      platform::ReadWholeFile(Narrow(folder / L"gone\\fendrel.ini"));
  EXPECT_EQ(missing_folder.status, platform::ReadResult::Status::Missing);

  // Something now exists under the name, so the answer must change from Missing to Failed, with a
  // reason.
  CreateDirectoryW((folder / L"fendrel.ini").c_str(), nullptr);
  platform::ReadResult folder_in_the_way = platform::ReadWholeFile(Narrow(folder / L"fendrel.ini"));
  EXPECT_EQ(folder_in_the_way.status, platform::ReadResult::Status::Failed);
  EXPECT_FALSE(folder_in_the_way.reason.empty());
}

TEST(FileSystemTest, ProgramDirectoryIsTheFolderOfTheRunningProgram) {
  std::wstring expected = FromUnixPath(FENDREL_BINARY_DIR);
  std::wstring actual = Widen(platform::ProgramDirectory());
  // Case is ignored, as Windows does for paths, but a trailing backslash on one side only would
  // fail.
  EXPECT_EQ(_wcsicmp(actual.c_str(), expected.c_str()), 0)
      << Narrow(actual) << " vs " << Narrow(expected);
  // Ties the test to the executable's name: renaming the test program means changing it here.
  EXPECT_TRUE(FileExists(actual + L"\\win32_tests.exe"));
}

}  // namespace
}  // namespace fendrel::wintest
