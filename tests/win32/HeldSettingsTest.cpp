// A settings file that another program holds open without sharing when the
// program starts: the store says at once that it could not be read and why,
// starts from the shipped settings, and never writes over the file.
#include <gtest/gtest.h>
#include <windows.h>

#include "app/ProgramRecord.h"
#include "app/Settings.h"
#include "store/ShippedSettings.h"
#include "tests/win32/TestSupport.h"

namespace fendrel::wintest {
namespace {

const std::string kTheirs =
    "[general]\r\nstatusbar=0\r\n[engines]\r\ntotal=1\r\n[1]\r\nname=Mine\r\n";

TEST(HeldSettings, AFileHeldWithoutSharingIsReportedUnreadableInSentencesAndKept) {
  TempFolder folder;
  const std::wstring file = folder / L"fendrel.ini";
  WriteBytes(file, kTheirs);
  HANDLE held = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);

  ProgramRecord record;
  record.ProgramDir = Narrow(folder.native());
  LoadSettings(record);
  const ProfileStore& store = record.Profile;
  EXPECT_TRUE(store.ReadFailed());
  EXPECT_FALSE(store.StartedFromShipped());
  EXPECT_EQ(std::to_string(record.Catalogue.EngineCount),
            ShippedSettings().Get("engines", "total"));
  const std::string reason = store.ReadFailure();
  ASSERT_FALSE(reason.empty());
  EXPECT_TRUE(reason.front() >= 'A' && reason.front() <= 'Z') << reason;
  EXPECT_EQ(reason.back(), '.') << reason;
  EXPECT_NE(reason.find(" (error 32)."), std::string::npos) << reason;  // a sharing violation
  EXPECT_EQ(reason.find("))"), std::string::npos) << reason;

  // Let go before quitting: still no save over a file the run never read.
  CloseHandle(held);
  RecordSetupControls setup(record);
  ScriptedPrompt prompt;
  const SaveOutcome outcome = SaveSettings(record, setup, {3000, 1500}, prompt);
  EXPECT_FALSE(outcome.ok);
  EXPECT_FALSE(outcome.retry_can_help);
  EXPECT_EQ(outcome.reason, "The file could not be read when Fendrel started. " + reason +
                                " Not knowing what it holds, this run leaves it as it is.");
  EXPECT_EQ(ReadBytes(file), kTheirs);
  EXPECT_EQ(FolderEntries(folder.native()), std::vector<std::wstring>{L"fendrel.ini"});
}

}  // namespace
}  // namespace fendrel::wintest
