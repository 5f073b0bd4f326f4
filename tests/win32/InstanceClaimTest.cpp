// The Windows claim on a settings file against the system's own mutexes and
// message-only windows: one holder per file whatever its spelling, a later
// start's call reaches the holder, and the file is free once it lets go.

#include <windows.h>

#include <cctype>

#include <gtest/gtest.h>

#include "platform/InstanceClaim.h"
#include "platform/win32/Win32InstanceClaim.h"

namespace fendrel::platform {
namespace {

using Outcome = InstanceClaim::Outcome;

std::string TempFolder() {
  wchar_t path[MAX_PATH];
  GetTempPathW(MAX_PATH, path);
  std::wstring folder = std::wstring(path) + L"fendrel-claim-" + std::to_wstring(GetCurrentProcessId());
  CreateDirectoryW(folder.c_str(), nullptr);
  char narrow[MAX_PATH * 3];
  WideCharToMultiByte(CP_UTF8, 0, folder.c_str(), -1, narrow, sizeof(narrow), nullptr, nullptr);
  return narrow;
}

TEST(Win32InstanceClaim, SpellingsOfOneFileAreOneFile) {
  const std::string folder = TempFolder();
  const std::string canonical = NormalizedSettingsPath(folder + "\\fendrel.ini");
  std::string lower = folder;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string slashes = folder;
  for (char& c : slashes) c = c == '\\' ? '/' : c;
  const std::string same[] = {
      folder + "\\FENDREL.INI", lower + "\\fendrel.ini", slashes + "/fendrel.ini",
      folder + "\\.\\fendrel.ini", folder + "\\sub\\..\\fendrel.ini",
  };
  for (const std::string& spelling : same) {
    EXPECT_EQ(NormalizedSettingsPath(spelling), canonical) << spelling;
  }
  // The folder by its short name, an alias with a tilde.
  wchar_t wide[MAX_PATH];
  MultiByteToWideChar(CP_UTF8, 0, folder.c_str(), -1, wide, MAX_PATH);
  wchar_t short_name[MAX_PATH];
  ASSERT_NE(GetShortPathNameW(wide, short_name, MAX_PATH), 0u);
  char narrow_short[MAX_PATH * 3];
  WideCharToMultiByte(CP_UTF8, 0, short_name, -1, narrow_short, sizeof(narrow_short), nullptr,
                      nullptr);
  const std::string short_folder = narrow_short;
  EXPECT_NE(short_folder.find('~'), std::string::npos) << short_folder;
  EXPECT_EQ(NormalizedSettingsPath(short_folder + "\\fendrel.ini"), canonical) << short_folder;
  EXPECT_NE(NormalizedSettingsPath(folder + "\\sub\\fendrel.ini"), canonical);
  EXPECT_EQ(canonical.find('/'), std::string::npos) << canonical;
}

TEST(Win32InstanceClaim, OneHolderPerFileAndItHearsLaterStarts) {
  const std::string folder = TempFolder();
  int calls = 0;
  {
    win32::Win32InstanceClaim first(folder + "\\fendrel.ini");
    ASSERT_EQ(first.Claim([&calls] { ++calls; }), Outcome::Held);
    EXPECT_EQ(first.Claim({}), Outcome::Held) << "held already";
    // The holder can be found as a later start finds it.
    EXPECT_NE(FindWindowExW(HWND_MESSAGE, nullptr, win32::Win32InstanceClaim::kWindowClass,
                            first.Name().c_str()),
              nullptr);

    win32::Win32InstanceClaim second(folder + "/FENDREL.ini");
    EXPECT_EQ(second.Name(), first.Name());
    EXPECT_EQ(second.Claim({}), Outcome::Elsewhere);
    EXPECT_TRUE(second.CallForward());
    EXPECT_TRUE(second.CallForward());
    EXPECT_EQ(calls, 2);

    win32::Win32InstanceClaim elsewhere(folder + "\\other\\fendrel.ini");
    EXPECT_NE(elsewhere.Name(), first.Name());
    EXPECT_EQ(elsewhere.Claim({}), Outcome::Held);
  }
  // The holder let go: the next start holds the file.
  win32::Win32InstanceClaim next(folder + "\\fendrel.ini");
  EXPECT_EQ(next.Claim({}), Outcome::Held);
  EXPECT_EQ(calls, 2);
}

// Held by a process that does not listen (still starting, or on its way
// out): the call gives up after its wait.
TEST(Win32InstanceClaim, AHolderThatDoesNotListenIsNotTold) {
  const std::string folder = TempFolder();
  win32::Win32InstanceClaim later(folder + "\\quiet\\fendrel.ini");
  const std::wstring name = L"Local\\" + later.Name();
  HANDLE held = CreateMutexW(nullptr, FALSE, name.c_str());
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(later.Claim({}), Outcome::Elsewhere);
  EXPECT_FALSE(later.CallForward());
  CloseHandle(held);
  EXPECT_EQ(later.Claim({}), Outcome::Held);
}

}  // namespace
}  // namespace fendrel::platform
