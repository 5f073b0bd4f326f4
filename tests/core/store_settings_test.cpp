#include <gtest/gtest.h>

#include "ProgramRun.h"
#include "store/IniDocument.h"
#include "store/Settings.h"
#include "store/ShippedSettings.h"
#include "TestFiles.h"

namespace fendrel {
namespace {

using test::Fixture;
using test::ReadBytes;
using test::TempDir;
using test::ProgramRun;
using test::WriteBytes;

TEST(Settings, FileOfTheWindowsProgramLoadsIntoTheRecord) {
  TempDir dir;
  WriteBytes(dir / "fendrel.ini", Fixture("windows-original.ini"));
  ProgramRun run(dir);
  run.Load();
  const ProgramRecord& r = run.record;

  EXPECT_EQ(r.HelpBarsOn, 1);
  EXPECT_EQ(r.AlwaysOnTop, 0);
  EXPECT_EQ(r.BrowserChoice, "NN");
  EXPECT_EQ(r.WindowLeft, 3000);
  EXPECT_EQ(r.WindowTop, 1500);
  EXPECT_EQ(r.History.Items(), (std::vector<std::string>{"caf\xC3\xA9 au lait", "new york"}));
  EXPECT_EQ(r.Catalogue.EngineCount, 4);
  EXPECT_EQ(r.Catalogue.LoadedCount, 4);
  EXPECT_EQ(r.Catalogue.StartupEngine, "2");
  EXPECT_EQ(r.Catalogue.CurrentEngine, 2);

  const EngineEntry& cafe = r.Catalogue.Entry(2);
  EXPECT_EQ(cafe.name, "Caf\xC3\xA9 Finder");
  EXPECT_EQ(cafe.suffix, "&lang=fr");
  EXPECT_EQ(cafe.logo, "C:\\Pictures\\cafe.bmp");
  EXPECT_EQ(r.Catalogue.Entry(1).logo, dir.path() + "\\logo\\atlas.bmp");
  EXPECT_EQ(r.Catalogue.Entry(4).logo, dir.path() + "\\logos\\loose.bmp");
  // Sections above total are never read.
  EXPECT_EQ(r.Catalogue.Entry(5), EngineEntry{});
  // A hand-made duplicate pair loads as it is; the later one is found.
  EXPECT_EQ(r.Catalogue.FindEntry("Atlas", "Web", 0), 3);
}

TEST(Settings, UnchangedRunSavesTheSameFileWithExpandedLogoPaths) {
  TempDir dir;
  WriteBytes(dir / "fendrel.ini", Fixture("windows-original.ini"));
  ProgramRun run(dir);
  run.Load();
  ASSERT_TRUE(run.Save().ok);

  const std::string expected =
      test::ReplaceAll(Fixture("windows-original.saved.ini"), "@DIR@", dir.path());
  EXPECT_EQ(ReadBytes(dir / "fendrel.ini"), expected);
  // Still Windows-1252: the e-acute is one byte.
  EXPECT_NE(ReadBytes(dir / "fendrel.ini").find("caf\xE9 au lait"), std::string::npos);
  EXPECT_TRUE(run.prompt.shown.empty());
}

TEST(Settings, SaveWritesEveryKeyInItsPlaceAndRetiresDeletedSections) {
  TempDir dir;
  WriteBytes(dir / "fendrel.ini", Fixture("windows-original.ini"));
  ProgramRun run(dir);
  run.Load();
  ProgramRecord& r = run.record;
  r.HelpBarsOn = 0;
  r.BrowserChoice = "IE";
  r.History.RememberKeyword("tea");
  r.Catalogue.CurrentEngine = 1;
  ASSERT_TRUE(r.Catalogue.DeleteEntry());
  ASSERT_TRUE(run.Save({150, 300}).ok);

  const IniDocument saved = IniDocument::Parse(ReadBytes(dir / "fendrel.ini"));
  EXPECT_EQ(saved.Get("general", "statusbar"), "0");
  EXPECT_EQ(saved.Get("general", "browser"), "IE");
  EXPECT_EQ(saved.Get("general", "left"), "150");
  EXPECT_EQ(saved.Get("general", "top"), "300");
  EXPECT_EQ(saved.Get("history", "1"), "tea");
  EXPECT_EQ(saved.Get("history", "2"), "caf\xC3\xA9 au lait");
  EXPECT_EQ(saved.Get("history", "4"), "");
  EXPECT_EQ(saved.Get("engines", "total"), "3");
  EXPECT_EQ(saved.Get("engines", "startup"), "2");
  EXPECT_EQ(saved.Get("1", "name"), "Caf\xC3\xA9 Finder");
  EXPECT_EQ(saved.Get("3", "name"), "Loose");
  EXPECT_FALSE(saved.Find("4", "name").has_value());  // retired
  EXPECT_EQ(saved.Get("5", "name"), "Stale");          // above the loaded count: untouched
  EXPECT_EQ(saved.Get("custom", "colour"), "blue");
}

TEST(Settings, MissingFileStartsFromTheShippedSettingsAndTheFirstExitWritesIt) {
  TempDir dir;
  ProgramRun run(dir);
  run.Load();
  const IniDocument shipped = IniDocument::Parse(ShippedSettingsText());
  EXPECT_TRUE(run.record.Profile.StartedFromShipped());
  EXPECT_EQ(std::to_string(run.record.Catalogue.EngineCount), shipped.Get("engines", "total"));
  EXPECT_GE(run.record.Catalogue.EngineCount, 15);
  EXPECT_EQ(run.record.BrowserChoice, shipped.Get("general", "browser"));
  EXPECT_NE(run.record.Catalogue.Entry(1).logo.find(dir.path() + "\\logo\\"), std::string::npos);

  ASSERT_TRUE(run.Save().ok);
  ProgramRun next(dir);
  next.Load();
  EXPECT_FALSE(next.record.Profile.StartedFromShipped());
  EXPECT_EQ(next.record.Catalogue.EngineCount, run.record.Catalogue.EngineCount);
  EXPECT_EQ(next.record.Catalogue.Entry(3), run.record.Catalogue.Entry(3));
}

TEST(Settings, MissingOrMalformedValuesNeverBreakTheStart) {
  struct Case {
    const char* file;
    int help, ontop, count, current;
    const char* browser;
  };
  const IniDocument shipped = IniDocument::Parse(ShippedSettingsText());
  const int shipped_help = shipped.Get("general", "statusbar") == "1";
  const int shipped_ontop = shipped.Get("general", "ontop") == "1";
  const int shipped_startup = std::stoi(shipped.Get("engines", "startup"));
  const Case cases[] = {
      {"[general]\nstatusbar=0\nontop=1\nbrowser=ie\n[engines]\ntotal=2\nstartup=2\n", 0, 1, 2, 2,
       "ie"},
      {"[general]\nstatusbar=yes\nontop=7\n[engines]\ntotal=many\nstartup=x\n", shipped_help,
       shipped_ontop, 0, 0, nullptr},
      {"[engines]\ntotal=999999\nstartup=150\n", shipped_help, shipped_ontop, 100, 0, nullptr},
      {"[engines]\ntotal=-4\nstartup=-1\n", shipped_help, shipped_ontop, 0, 0, nullptr},
      {"[engines]\ntotal=99999999999999999999999\nstartup=3\n", shipped_help, shipped_ontop, 100,
       3, nullptr},
      // No startup key: the shipped number, harmless with no entries.
      {"no sections at all\n\x01\x02\xFF\n", shipped_help, shipped_ontop, 0, shipped_startup,
       nullptr},
      {"", shipped_help, shipped_ontop, 0, shipped_startup, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TempDir dir;
    WriteBytes(dir / "fendrel.ini", c.file);
    ProgramRun run(dir);
    run.Load();
    EXPECT_EQ(run.record.HelpBarsOn, c.help);
    EXPECT_EQ(run.record.AlwaysOnTop, c.ontop);
    EXPECT_EQ(run.record.BrowserChoice, c.browser ? c.browser : shipped.Get("general", "browser"));
    EXPECT_EQ(run.record.Catalogue.EngineCount, c.count);
    EXPECT_EQ(run.record.Catalogue.CurrentEngine, c.current);
    EXPECT_EQ(run.record.WindowLeft, std::stol(shipped.Get("general", "left")));
    ASSERT_TRUE(run.Save().ok);
  }
}

TEST(Settings, SetupControlsSupplyOntopAndTheTypedStartupText) {
  struct Controls : SetupControls {
    int OntopState() override { return 1; }
    std::string StartupText() override { return "7"; }
  } controls;
  TempDir dir;
  WriteBytes(dir / "fendrel.ini", Fixture("windows-original.ini"));
  ProgramRun run(dir);
  run.Load();
  ASSERT_TRUE(SaveSettings(run.record, controls, {0, 0}, run.prompt).ok);
  const IniDocument saved = IniDocument::Parse(ReadBytes(dir / "fendrel.ini"));
  EXPECT_EQ(saved.Get("general", "ontop"), "1");
  EXPECT_EQ(saved.Get("engines", "startup"), "7");
  EXPECT_EQ(run.record.AlwaysOnTop, 1);
  EXPECT_EQ(run.record.Catalogue.StartupEngine, "7");
}

TEST(Settings, RetrySavesOnceTheCauseIsGone) {
  TempDir dir;
  WriteBytes(dir / "fendrel.ini", Fixture("windows-original.ini"));
  namespace fs = std::filesystem;
  fs::permissions(dir / "fendrel.ini", fs::perms::all, fs::perm_options::remove);
  fs::permissions(dir / "fendrel.ini", fs::perms::owner_read, fs::perm_options::add);
  ProgramRun run(dir);
  run.Load();
  run.record.BrowserChoice = "IE";
  ASSERT_FALSE(run.Save().ok);
  EXPECT_EQ(ReadBytes(dir / "fendrel.ini"), Fixture("windows-original.ini"));
  fs::permissions(dir / "fendrel.ini", fs::perms::owner_write, fs::perm_options::add);
  ASSERT_TRUE(run.record.Profile.Save().ok);
  EXPECT_EQ(IniDocument::Parse(ReadBytes(dir / "fendrel.ini")).Get("general", "browser"), "IE");
}

}  // namespace
}  // namespace fendrel
