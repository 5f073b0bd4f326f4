/*
 * Puts the settings through whole load, change and save cycles on real files in temporary folders,
 * and checks both the record in memory and the text on disk. A test writes fendrel.ini, or leaves
 * it out, loads it into a ProgramRecord, alters some fields, saves, and then compares the bytes or
 * parses the file again with IniDocument. Loading has to come first, since a save writes from the
 * record that the load filled. Expected values come from a fixture, from text in the test or from
 * the shipped settings, read at run time so that the tests follow them when they change.
 */
#include <gtest/gtest.h>

#include "ProgramRun.h"
#include "TestFiles.h"
#include "store/IniDocument.h"
#include "store/LogoPath.h"
#include "app/Settings.h"
#include "store/ShippedSettings.h"

namespace fendrel {
namespace {

using test::Fixture;
using test::ProgramRun;
using test::ReadBytes;
using testing::TempFolder;
using test::WriteBytes;

TEST(Settings, FileOfTheWindowsProgramLoadsIntoTheRecord) {
  TempFolder dir;
  WriteBytes(dir / "fendrel.ini", Fixture("windows-original.ini"));
  ProgramRun run(dir);
  run.Load();
  const ProgramRecord& r = run.record;

  EXPECT_EQ(r.HelpBarsOn, 1);
  EXPECT_EQ(r.AlwaysOnTop, 0);
  EXPECT_EQ(r.BrowserChoice, "NN");
  EXPECT_EQ(r.WindowLeft, 3000);
  EXPECT_EQ(r.WindowTop, 1500);
  // The record holds UTF-8: the one byte E9 that Windows-1252 uses for the accented letter has
  // become the pair C3 A9.
  EXPECT_EQ(r.History.Items(), (std::vector<std::string>{"caf\xC3\xA9 au lait", "new york"}));
  EXPECT_EQ(r.Catalogue.EngineCount, 4);
  EXPECT_EQ(r.Catalogue.LoadedCount, 4);
  // The startup setting is held twice: as text, which goes back to the file even when it is no
  // number, and as the number used to choose the current entry.
  EXPECT_EQ(r.Catalogue.StartupEngine, "2");
  EXPECT_EQ(r.Catalogue.CurrentEngine, 2);

  const EngineEntry& cafe = r.Catalogue.Entry(2);
  EXPECT_EQ(cafe.name, "Caf\xC3\xA9 Finder");
  EXPECT_EQ(cafe.suffix, "&lang=fr");
  EXPECT_EQ(cafe.logo, "C:\\Pictures\\cafe.bmp");
  // Loading puts the program's folder in front of a path in the file that starts with a backslash.
  // The joined text keeps its backslashes on Linux too.
  EXPECT_EQ(r.Catalogue.Entry(1).logo, dir.path() + "\\logo\\atlas.bmp");
  EXPECT_EQ(r.Catalogue.Entry(4).logo, dir.path() + "\\logos\\loose.bmp");
  // Sections above total are never read.
  EXPECT_EQ(r.Catalogue.Entry(5), EngineEntry{});
  // A hand-made duplicate pair loads as it is; the later one is found.
  EXPECT_EQ(r.Catalogue.FindEntry("Atlas", "Web", 0), 3);
}

// Comparing whole bytes instead of parsed keys also covers order, spacing, line ends and the
// sections that are not loaded, such as [5] and [custom].
TEST(Settings, AnUnchangedRunSavesTheFileByteForByte) {
  TempFolder dir;
  WriteBytes(dir / "fendrel.ini", Fixture("windows-original.ini"));
  ProgramRun run(dir);
  run.Load();
  ASSERT_TRUE(run.Save().ok);

  // Logo paths under the program's folder go back as "\logo\...", the form
  // the file uses; the e-acute is still the one Windows-1252 byte.
  EXPECT_EQ(ReadBytes(dir / "fendrel.ini"), Fixture("windows-original.ini"));
  // Four entries are far from a full catalogue, so the exit has nothing to tell the user.
  EXPECT_TRUE(run.prompt.asked.empty());
}

// The file never holds the program's folder: one moved or copied elsewhere
// keeps its logos, and a folder name in another encoding than the file's
// cannot spoil the file's text.
TEST(Settings, TheProgramFolderCanMoveAndHaveAnyNameWithoutHarmToTheFile) {
  namespace fs = std::filesystem;
  TempFolder root;
  std::vector<std::string> names = {"first"};
#ifndef _WIN32
  // E9 opens a three-byte sequence in UTF-8, but a blank follows it here, so the name cannot be
  // read as UTF-8.
  names.push_back("caf\xE9 latin-1");  // not UTF-8, as an old Linux folder name may be
#endif
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::string dir = root / name;
    const std::string moved = root / (name + " moved");
    fs::create_directory(dir);
    // This text is valid UTF-8 with accents in it. A folder name with a lone E9 copied into it
    // would end that, and the accented names could then be read in the wrong encoding.
    const std::string original =
        "[general]\nbrowser=NN\n[history]\n1=caf\xC3\xA9 "
        "cr\xC3\xA8me\n[engines]\ntotal=2\nstartup=1\n"
        "[1]\nname=Caf\xC3\xA9\ncat=Food\npic=\\logo\\cafe.bmp\n"
        "[2]\nname=Picked\ncat=Food\npic=\n";
    WriteBytes(dir + "/fendrel.ini", original);

    ProgramRecord first;
    first.ProgramDir = dir;
    LoadSettings(first);
    EXPECT_EQ(first.Catalogue.Entry(1).logo, dir + "\\logo\\cafe.bmp");
    // A logo the picker chose from the program's logo folder.
    EngineEntry picked = first.Catalogue.Entry(2);
    // On Linux this path has forward slashes, unlike the loaded ones. The save must still see that
    // it lies under the program's folder and write it as \logo\sub\picked.bmp.
    picked.logo = (fs::path(dir) / "logo" / "sub" / "picked.bmp").string();
    // picked is a copy, so the new logo reaches the catalogue only through this call.
    first.Catalogue.UpdateEntry(2, picked);
    RecordSetupControls setup(first);
    testing::ScriptedPrompt prompt;
    ASSERT_TRUE(SaveSettings(first, setup, {0, 0}, prompt).ok);

    const std::string saved = ReadBytes(dir + "/fendrel.ini");
    // Neither folder name occurs in the original text, so finding one here would mean that a save
    // let the folder into the file.
    EXPECT_EQ(saved.find(name), std::string::npos) << saved;
    const IniDocument document = IniDocument::Parse(saved);
    EXPECT_EQ(document.Get("1", "pic"), "\\logo\\cafe.bmp");
    EXPECT_EQ(document.Get("2", "pic"), "\\logo\\sub\\picked.bmp");

    // The rename takes the old folder away, so nothing loaded below can still depend on it.
    fs::rename(dir, moved);
    ProgramRecord next;
    next.ProgramDir = moved;
    LoadSettings(next);
    EXPECT_EQ(next.Catalogue.Entry(1).name, "Caf\xC3\xA9");
    EXPECT_EQ(next.History.Items(), std::vector<std::string>{"caf\xC3\xA9 cr\xC3\xA8me"});
    EXPECT_EQ(next.Catalogue.Entry(1).logo, moved + "\\logo\\cafe.bmp");
    // Both sides go through PictureFilePath because the loaded path has backslashes and the one
    // built here has the system's own separators.
    EXPECT_EQ(PictureFilePath(next.Catalogue.Entry(2).logo),
              PictureFilePath((fs::path(moved) / "logo" / "sub" / "picked.bmp").string()));
  }
}

TEST(Settings, SaveWritesEveryKeyInItsPlaceAndRetiresDeletedSections) {
  TempFolder dir;
  WriteBytes(dir / "fendrel.ini", Fixture("windows-original.ini"));
  ProgramRun run(dir);
  run.Load();
  ProgramRecord& r = run.record;
  r.HelpBarsOn = 0;
  r.BrowserChoice = "IE";
  r.History.RememberKeyword("tea");
  // DeleteEntry works on the current entry, so this picks entry 1 for deletion. The later ones
  // move down: 2 becomes 1, 3 becomes 2 and 4 becomes 3.
  r.Catalogue.CurrentEngine = 1;
  ASSERT_TRUE(r.Catalogue.DeleteEntry());
  ASSERT_TRUE(run.Save({150, 300}).ok);

  const IniDocument saved = IniDocument::Parse(ReadBytes(dir / "fendrel.ini"));
  EXPECT_EQ(saved.Get("general", "statusbar"), "0");
  EXPECT_EQ(saved.Get("general", "browser"), "IE");
  EXPECT_EQ(saved.Get("general", "left"), "150");
  EXPECT_EQ(saved.Get("general", "top"), "300");
  // The new keyword goes in front: tea takes place 1, the two loaded items move to 2 and 3, and
  // place 4 stays empty.
  EXPECT_EQ(saved.Get("history", "1"), "tea");
  EXPECT_EQ(saved.Get("history", "2"), "caf\xC3\xA9 au lait");
  EXPECT_EQ(saved.Get("history", "4"), "");
  EXPECT_EQ(saved.Get("engines", "total"), "3");
  // The startup text is saved as it was loaded; deleting an entry does not renumber it.
  EXPECT_EQ(saved.Get("engines", "startup"), "2");
  EXPECT_EQ(saved.Get("1", "name"), "Caf\xC3\xA9 Finder");
  EXPECT_EQ(saved.Get("3", "name"), "Loose");
  // Find returns an optional, which tells a removed key from an empty one. The plain string from
  // Get could not.
  EXPECT_FALSE(saved.Find("4", "name").has_value());  // retired
  EXPECT_EQ(saved.Get("5", "name"), "Stale");         // above the loaded count: untouched
  EXPECT_EQ(saved.Get("custom", "colour"), "blue");
}

TEST(Settings, MissingFileStartsFromTheShippedSettingsAndTheFirstExitWritesIt) {
  TempFolder dir;
  ProgramRun run(dir);
  run.Load();
  const IniDocument shipped = IniDocument::Parse(ShippedSettingsText());
  EXPECT_TRUE(run.record.Profile.StartedFromShipped());
  EXPECT_EQ(std::to_string(run.record.Catalogue.EngineCount), shipped.Get("engines", "total"));
  // The equality above would hold even if both sides were 0; this floor makes sure that a real
  // catalogue was shipped.
  EXPECT_GE(run.record.Catalogue.EngineCount, 15);
  EXPECT_EQ(run.record.BrowserChoice, shipped.Get("general", "browser"));
  EXPECT_NE(run.record.Catalogue.Entry(1).logo.find(dir.path() + "\\logo\\"), std::string::npos);

  ASSERT_TRUE(run.Save().ok);
  ProgramRun next(dir);
  next.Load();
  // The save above created the file, so the second run reads that and no longer falls back on the
  // shipped text.
  EXPECT_FALSE(next.record.Profile.StartedFromShipped());
  EXPECT_EQ(next.record.Catalogue.EngineCount, run.record.Catalogue.EngineCount);
  EXPECT_EQ(next.record.Catalogue.Entry(3), run.record.Catalogue.Entry(3));
}

// Whatever the file lacked or held malformed, the first exit writes every key
// of [general], [engines] and [history] with the value the run used.
TEST(Settings, MissingOrMalformedValuesNeverBreakTheStartAndEveryKeyIsWrittenAtExit) {
  // file is the whole text of fendrel.ini, and the other fields are what the record must hold
  // after loading it. count is the total brought into 0 to 100, and current is the startup number,
  // or 0 where the text gives no usable one.
  struct Case {
    const char* file;
    int help, ontop, count, current;
    const char* browser;  // nullptr: the shipped one
    const char* startup;  // nullptr: the shipped one
  };
  const IniDocument shipped = IniDocument::Parse(ShippedSettingsText());
  const int shipped_help = shipped.Get("general", "statusbar") == "1";
  const int shipped_ontop = shipped.Get("general", "ontop") == "1";
  const int shipped_startup = std::stoi(shipped.Get("engines", "startup"));
  // A flag counts only as 0 or 1, so yes, 7, 2 and -1 all give the shipped value. A total of many
  // or -4 becomes 0, while 999999 and a number too long for any integer type become 100. An empty
  // browser falls back to the shipped one, but an empty startup stays empty. Startup 150 gives
  // entry 0 and keeps its text.
  const Case cases[] = {
      {"[general]\nstatusbar=0\nontop=1\nbrowser=ie\n[engines]\ntotal=2\nstartup=2\n", 0, 1, 2, 2,
       "ie", "2"},
      {"[general]\nstatusbar=yes\nontop=7\nleft=west\ntop=\n[history]\n2=two\n[engines]\n"
       "total=many\nstartup=x\n",
       shipped_help, shipped_ontop, 0, 0, nullptr, "x"},
      {"[general]\nstatusbar=2\nontop=-1\nbrowser=\nleft=1e3\ntop=12.5\n[history]\n1=\n[engines]\n"
       "total=999999\nstartup=150\n",
       shipped_help, shipped_ontop, 100, 0, nullptr, "150"},
      {"[engines]\ntotal=-4\nstartup=-1\n", shipped_help, shipped_ontop, 0, 0, nullptr, "-1"},
      {"[engines]\ntotal=99999999999999999999999\nstartup=3\n", shipped_help, shipped_ontop, 100, 3,
       nullptr, "3"},
      {"[engines]\nstartup=\n", shipped_help, shipped_ontop, 0, 0, nullptr, ""},
      // No startup key: the shipped number, harmless with no entries.
      {"no sections at all\n\x01\x02\xFF\n", shipped_help, shipped_ontop, 0, shipped_startup,
       nullptr, nullptr},
      {"", shipped_help, shipped_ontop, 0, shipped_startup, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Each case gets a fresh folder, so the file saved by one cannot feed the next.
    TempFolder dir;
    WriteBytes(dir / "fendrel.ini", c.file);
    ProgramRun run(dir);
    run.Load();
    const std::string browser = c.browser ? c.browser : shipped.Get("general", "browser");
    const std::string startup = c.startup ? c.startup : shipped.Get("engines", "startup");
    EXPECT_EQ(run.record.HelpBarsOn, c.help);
    EXPECT_EQ(run.record.AlwaysOnTop, c.ontop);
    EXPECT_EQ(run.record.BrowserChoice, browser);
    EXPECT_EQ(run.record.Catalogue.EngineCount, c.count);
    EXPECT_EQ(run.record.Catalogue.CurrentEngine, c.current);
    EXPECT_EQ(run.record.Catalogue.StartupEngine, startup);
    // No case holds a usable position: the keys are missing, empty or malformed (west, 1e3, 12.5),
    // so the shipped one is expected throughout.
    EXPECT_EQ(run.record.WindowLeft, std::stol(shipped.Get("general", "left")));
    EXPECT_EQ(run.record.WindowTop, std::stol(shipped.Get("general", "top")));
    // A full catalogue is told at the exit.
    if (c.count == 100) run.prompt.Queue(UserPrompt::Answer::Ok);
    ASSERT_TRUE(run.Save({4500, 6000}).ok);

    const IniDocument saved = IniDocument::Parse(ReadBytes(dir / "fendrel.ini"));
    // Only the second case has a keyword, under key 2 with no key 1. Loading closes the gap, so
    // the save writes it under key 1 and leaves 2 to 5 empty.
    const std::pair<std::pair<const char*, const char*>, std::string> written[] = {
        {{"general", "statusbar"}, std::to_string(c.help)},
        {{"general", "ontop"}, std::to_string(c.ontop)},
        {{"general", "browser"}, browser},
        {{"general", "left"}, "4500"},
        {{"general", "top"}, "6000"},
        {{"engines", "total"}, std::to_string(c.count)},
        {{"engines", "startup"}, startup},
        {{"history", "1"}, std::string(c.file).find("2=two") != std::string::npos ? "two" : ""},
        {{"history", "2"}, ""},
        {{"history", "3"}, ""},
        {{"history", "4"}, ""},
        {{"history", "5"}, ""},
    };
    for (const auto& [where, value] : written) {
      // Comparing the optional makes a missing key fail even where the expected value is empty.
      EXPECT_EQ(saved.Find(where.first, where.second), value) << where.first << "/" << where.second;
    }
  }
}

TEST(Settings, SetupControlsSupplyOntopAndTheTypedStartupText) {
  // Both answers differ from what the fixture loads, ontop 0 and startup 2, so finding them in the
  // file shows that the controls win over the record. The 7 is above the four entries and is still
  // saved as typed.
  struct Controls : SetupControls {
    int OntopState() override { return 1; }
    std::string StartupText() override { return "7"; }
  } controls;
  TempFolder dir;
  WriteBytes(dir / "fendrel.ini", Fixture("windows-original.ini"));
  ProgramRun run(dir);
  run.Load();
  ASSERT_TRUE(SaveSettings(run.record, controls, {0, 0}, run.prompt).ok);
  const IniDocument saved = IniDocument::Parse(ReadBytes(dir / "fendrel.ini"));
  EXPECT_EQ(saved.Get("general", "ontop"), "1");
  EXPECT_EQ(saved.Get("engines", "startup"), "7");
  // The save also copies the controls' values into the record, so memory and file agree
  // afterwards.
  EXPECT_EQ(run.record.AlwaysOnTop, 1);
  EXPECT_EQ(run.record.Catalogue.StartupEngine, "7");
}

TEST(Settings, RetrySavesOnceTheCauseIsGone) {
  TempFolder dir;
  WriteBytes(dir / "fendrel.ini", Fixture("windows-original.ini"));
  namespace fs = std::filesystem;
  // All permissions go first and reading comes back alone, so the file can be loaded but not
  // written.
  fs::permissions(dir / "fendrel.ini", fs::perms::all, fs::perm_options::remove);
  fs::permissions(dir / "fendrel.ini", fs::perms::owner_read, fs::perm_options::add);
  ProgramRun run(dir);
  run.Load();
  run.record.BrowserChoice = "IE";
  ASSERT_FALSE(run.Save().ok);
  EXPECT_EQ(ReadBytes(dir / "fendrel.ini"), Fixture("windows-original.ini"));
  fs::permissions(dir / "fendrel.ini", fs::perms::owner_write, fs::perm_options::add);
  // This calls the profile's own Save, not SaveSettings: the values collected by the failed
  // attempt are still held there, so a retry need not gather them again.
  ASSERT_TRUE(run.record.Profile.Save().ok);
  EXPECT_EQ(IniDocument::Parse(ReadBytes(dir / "fendrel.ini")).Get("general", "browser"), "IE");
}

}  // namespace
}  // namespace fendrel
