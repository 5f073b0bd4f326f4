#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/ScriptedPrompt.h"
#include "TestFiles.h"
#include "app/ProgramRecord.h"
#include "app/Settings.h"
#include "store/CatalogueFile.h"
#include "store/IniDocument.h"
#include "store/LogoPath.h"

namespace fendrel {
namespace {

EngineEntry Named(const std::string& name, const std::string& category = "Web") {
  return {name, category, "h" + name, "", "p" + name, "", ""};
}

EngineCatalogue Five() {
  EngineCatalogue c;
  for (const char* name : {"e1", "e2", "e3", "e4", "e5"}) c.AppendEntry(Named(name));
  c.LoadedCount = 5;
  return c;
}

TEST(Catalogue, DeletingMovesLaterEntriesDownAndMarksTheFreedSlot) {
  EngineCatalogue c = Five();
  c.CurrentEngine = 3;
  ASSERT_TRUE(c.DeleteEntry());
  EXPECT_EQ(c.EngineCount, 4);
  EXPECT_EQ(c.CurrentEngine, 4);
  EXPECT_EQ(c.Entry(3).name, "e4");
  EXPECT_EQ(c.Entry(4).name, "e5");
  // The freed slot holds the marker in all seven fields.
  EXPECT_EQ(c.Entry(5), (EngineEntry{"removed", "removed", "removed", "removed", "removed",
                                     "removed", "removed"}));

  c.CurrentEngine = 4;  // the last one: nothing moves
  ASSERT_TRUE(c.DeleteEntry());
  EXPECT_EQ(c.EngineCount, 3);
  EXPECT_EQ(c.CurrentEngine, 3);

  ASSERT_TRUE(c.AppendEntry(Named("new")));  // takes the freed number
  EXPECT_EQ(c.EngineCount, 4);
  EXPECT_EQ(c.CurrentEngine, 4);
  EXPECT_EQ(c.Entry(4).name, "new");
}

TEST(Catalogue, DeleteAndAppendRefuseWhatTheyCannotDo) {
  EngineCatalogue only;
  only.AppendEntry(Named("x"));
  ASSERT_TRUE(only.DeleteEntry());
  EXPECT_EQ(only.EngineCount, 0);
  EXPECT_EQ(only.CurrentEngine, 0);
  EXPECT_FALSE(only.DeleteEntry());  // empty: nothing changes, never a negative count
  EXPECT_EQ(only.EngineCount, 0);

  EngineCatalogue c = Five();
  for (int bad : {0, 6, -1, 101}) {
    c.CurrentEngine = bad;
    EXPECT_FALSE(c.DeleteEntry());
    EXPECT_FALSE(c.UpdateEntry(bad, Named("z")));
  }
  EXPECT_EQ(c.EngineCount, 5);

  while (!c.IsFull()) ASSERT_TRUE(c.AppendEntry(Named("n" + std::to_string(c.EngineCount))));
  EXPECT_FALSE(c.AppendEntry(Named("101st")));
  EXPECT_EQ(c.EngineCount, 100);
  EXPECT_EQ(c.Entry(0), EngineEntry{});
}

TEST(Catalogue, LookupAndLists) {
  EngineCatalogue c;
  c.AppendEntry(Named("Atlas", "Web"));
  c.AppendEntry(Named("atlas", "Web"));
  c.AppendEntry(Named("Map", "maps"));
  c.AppendEntry(Named("Map", "Maps"));
  c.AppendEntry(Named("NoCat", ""));
  c.AppendEntry(Named("Atlas", "Web"));
  EXPECT_EQ(c.FindEntry("Atlas", "Web", 0), 6);  // the later of a duplicate pair
  EXPECT_EQ(c.FindEntry("atlas", "Web", 0), 2);
  EXPECT_EQ(c.FindEntry("Atlas", "web", 4), 4);  // no match: the number passed in
  EXPECT_EQ(c.ListCategories(), (std::vector<std::string>{"Web", "maps", "Maps"}));
  EXPECT_EQ(c.ListEngines("Web"), (std::vector<std::string>{"Atlas", "atlas", "Atlas"}));
  EXPECT_EQ(c.ListEngines(""), (std::vector<std::string>{"NoCat"}));
}

TEST(Catalogue, LogoPathRule) {
  const std::pair<const char*, const char*> cases[] = {
      {"\\logo\\atlas.bmp", "/opt/f\\logo\\atlas.bmp"},
      {"\\logos\\x.bmp", "/opt/f\\logos\\x.bmp"},
      {"C:\\pics\\x.bmp", "C:\\pics\\x.bmp"},
      {"\\Logo\\x.bmp", "\\Logo\\x.bmp"},
      {"", ""},
  };
  for (const auto& [stored, expanded] : cases) {
    EXPECT_EQ(ExpandLogoPath("/opt/f", stored), expanded) << stored;
  }
#ifndef _WIN32
  EXPECT_EQ(PictureFilePath("/opt/f\\logo\\atlas.bmp"), "/opt/f/logo/atlas.bmp");
#endif
}

// What goes back into the file: a path under the program's folder that the
// rule above would give is written in the short form, so the file names
// neither the folder nor where it lies.
TEST(Catalogue, LogoPathsUnderTheProgramFolderAreStoredInTheShortForm) {
  const char sep = std::filesystem::path::preferred_separator;
  const std::string dir = sep == '/' ? "/opt/f" : "C:\\Apps\\f";
  const std::pair<std::string, std::string> cases[] = {
      {dir + "\\logo\\atlas.bmp", "\\logo\\atlas.bmp"},
      {dir + "\\logos\\x.bmp", "\\logos\\x.bmp"},
      // What followed the folder when it was put in front comes back exactly.
      {dir + "\\logo\\arxiv.m.nih.gov/advanced/", "\\logo\\arxiv.m.nih.gov/advanced/"},
      {dir + sep + "logo" + sep + "sub" + sep + "x.bmp",
       "\\logo\\sub\\x.bmp"},                            // the picker's form
      {dir + "x\\logo\\a.bmp", dir + "x\\logo\\a.bmp"},  // another folder
      {dir + sep + "pics" + sep + "a.bmp", dir + sep + "pics" + sep + "a.bmp"},
      {dir + "\\Logo\\a.bmp", dir + "\\Logo\\a.bmp"},
      {"C:\\pics\\x.bmp", "C:\\pics\\x.bmp"},
      {"", ""},
  };
  for (const auto& [held, stored] : cases) {
    EXPECT_EQ(StoredLogoPath(dir, held), stored) << held;
    EXPECT_EQ(PictureFilePath(ExpandLogoPath(dir, StoredLogoPath(dir, held))),
              PictureFilePath(held))
        << held;
  }
}

struct SavedRun {
  testing::TempFolder dir;
  ProgramRecord record;
  testing::ScriptedPrompt prompt;

  explicit SavedRun(int count) {
    std::string file = "[engines]\ntotal=" + std::to_string(count) + "\nstartup=1\n";
    for (int n = 1; n <= count + 2; ++n) {
      file += "[" + std::to_string(n) + "]\nname=e" + std::to_string(n) + "\ncat=c\n";
    }
    test::WriteBytes(dir / "fendrel.ini", file);
    record.ProgramDir = dir.path();
    LoadSettings(record);
  }
  IniDocument Save() {
    RecordSetupControls setup(record);
    EXPECT_TRUE(SaveSettings(record, setup, {}, prompt).ok);
    return IniDocument::Parse(test::ReadBytes(dir / "fendrel.ini"));
  }
};

TEST(Catalogue, SavingRetiresOnlyTheSectionsThatFellOutOfUse) {
  SavedRun run(5);
  auto& c = run.record.Catalogue;
  c.CurrentEngine = 3;
  c.DeleteEntry();
  c.AppendEntry(Named("tmp"));  // added and deleted again: never written
  c.DeleteEntry();
  c.CurrentEngine = 1;
  c.DeleteEntry();
  const IniDocument saved = run.Save();
  EXPECT_EQ(saved.Get("engines", "total"), "3");
  EXPECT_EQ(saved.Get("1", "name"), "e2");
  EXPECT_EQ(saved.Get("3", "name"), "e5");
  EXPECT_EQ(saved.Get("3", "pic"), "");
  EXPECT_FALSE(saved.Find("4", "name").has_value());
  EXPECT_FALSE(saved.Find("5", "cat").has_value());
  EXPECT_EQ(saved.Get("6", "name"), "e6");  // above the count read at start: untouched
  EXPECT_TRUE(run.prompt.asked.empty());
}

// What the file holds after deletions, byte for byte: the later entries take
// the lower numbers, the sections above the new total lose their seven keys,
// and a section goes with them unless lines of the user's own remain in it.
// Nothing is written as a marker of a deleted entry.
TEST(Catalogue, DeletionsRenumberTheSectionsAndRetireTheLastOnesInUse) {
  const auto section = [](int n, const std::string& name, const std::string& extra = "") {
    return "[" + std::to_string(n) + "]\r\nname=" + name + "\r\ncat=Web\r\nhome=http://" + name +
           ".test/\r\nadv=\r\npre=http://" + name + ".test/?q=\r\nsuf=\r\npic=\r\n" + extra;
  };
  const std::string head =
      "[general]\r\nstatusbar=1\r\nontop=0\r\nbrowser=IE\r\nleft=3000\r\ntop=1500\r\n"
      "[history]\r\n1=\r\n2=\r\n3=\r\n4=\r\n5=\r\n[engines]\r\n";
  testing::TempFolder dir;
  test::WriteBytes(dir / "fendrel.ini", head + "total=5\r\nstartup=1\r\n" + section(1, "one") +
                                            section(2, "two") + section(3, "three") +
                                            section(4, "four", "; my own note\r\n") +
                                            section(5, "five") + section(6, "stale"));
  ProgramRecord record;
  record.ProgramDir = dir.path();
  LoadSettings(record);
  EngineCatalogue& c = record.Catalogue;
  c.CurrentEngine = 2;
  ASSERT_TRUE(c.DeleteEntry());  // "two": three, four and five move down one
  c.CurrentEngine = 1;
  ASSERT_TRUE(c.DeleteEntry());  // "one"
  RecordSetupControls setup(record);
  testing::ScriptedPrompt prompt;
  ASSERT_TRUE(SaveSettings(record, setup, {3000, 1500}, prompt).ok);

  EXPECT_EQ(test::ReadBytes(dir / "fendrel.ini"),
            head + "total=3\r\nstartup=1\r\n" + section(1, "three") + section(2, "four") +
                section(3, "five") + "[4]\r\n; my own note\r\n" + section(6, "stale"));
}

std::string Sections(std::initializer_list<int> numbers) {
  std::string text;
  for (int n : numbers)
    text += "[" + std::to_string(n) + "]\nname=e" + std::to_string(n) + "\ncat=c\n";
  return text;
}

// Without a count to trust, every entry the file holds in an unbroken run from
// [1] is loaded, so an entry added later never lands on one of them.
TEST(Catalogue, AMissingOrNonNumericTotalCountsTheNumberedSectionsPresent) {
  std::string hundred_and_five;
  for (int n = 1; n <= 105; ++n) hundred_and_five += Sections({n});
  const std::pair<std::string, int> cases[] = {
      {"[engines]\nstartup=1\n" + Sections({1, 2, 3}), 3},
      {Sections({1, 2}), 2},
      {"[engines]\ntotal=many\n" + Sections({1, 2, 4}), 2},
      {"[engines]\ntotal=\n" + Sections({1}), 1},
      {"[engines]\ntotal=2x\n" + Sections({2, 1, 3}), 3},
      {"[engines]\ntotal=x\n[ 1 ]\n[2]\nname=e2\n", 2},  // an empty section counts too
      {"[engines]\ntotal=x\n" + Sections({2, 3}), 0},
      {"[engines]\n" + hundred_and_five, 100},
      // A number keeps its meaning: sections above it are left from earlier runs.
      {"[engines]\ntotal=0\n" + Sections({1, 2}), 0},
      {"[engines]\ntotal=1\n" + Sections({1, 2}), 1},
  };
  for (const auto& [file, count] : cases) {
    SCOPED_TRACE(file.substr(0, 60));
    testing::TempFolder dir;
    test::WriteBytes(dir / "fendrel.ini", file);
    ProgramRecord record;
    record.ProgramDir = dir.path();
    LoadSettings(record);
    EXPECT_EQ(record.Catalogue.EngineCount, count);
    EXPECT_EQ(record.Catalogue.LoadedCount, count);
    if (count >= 2) {
      EXPECT_EQ(record.Catalogue.Entry(2).name, "e2");
    }
    if (count == 100) continue;

    std::vector<std::string> loaded_names;
    for (int n = 1; n <= count; ++n) loaded_names.push_back(record.Catalogue.Entry(n).name);
    record.Catalogue.AppendEntry(Named("added"));
    RecordSetupControls setup(record);
    testing::ScriptedPrompt prompt;
    ASSERT_TRUE(SaveSettings(record, setup, {}, prompt).ok);
    const IniDocument saved = IniDocument::Parse(test::ReadBytes(dir / "fendrel.ini"));
    EXPECT_EQ(saved.Get("engines", "total"), std::to_string(count + 1));
    for (int n = 1; n <= count; ++n) {
      EXPECT_EQ(saved.Get(std::to_string(n), "name"), loaded_names[n - 1]);
    }
    EXPECT_EQ(saved.Get(std::to_string(count + 1), "name"), "added");
  }
}

TEST(Catalogue, AFullCatalogueWarnsAtEveryExitAndSavesAllHundred) {
  SavedRun run(100);
  run.prompt.Queue(UserPrompt::Answer::Ok);
  const IniDocument saved = run.Save();
  ASSERT_EQ(run.prompt.asked.size(), 1u);
  EXPECT_EQ(run.prompt.asked[0].text, "Only the first 100 entries\rwill be saved!");
  EXPECT_EQ(run.prompt.asked[0].title, "Fendrel");
  EXPECT_EQ(run.prompt.asked[0].icon, UserPrompt::Icon::None);
  EXPECT_EQ(saved.Get("engines", "total"), "100");
  EXPECT_EQ(saved.Get("100", "name"), "e100");
}

// The store tells no one: it reports the cut, and saving tells the user.
TEST(Catalogue, SavingReportsWhetherTheCatalogueWasCutToItsCapacity) {
  for (const int count : {0, 99, 100}) {
    testing::TempFolder dir;
    ProfileStore store;
    store.SetDirectory(dir.path());
    EngineCatalogue catalogue;
    for (int n = 1; n <= count; ++n) ASSERT_TRUE(catalogue.AppendEntry({.name = "e"}));
    EXPECT_EQ(SaveCatalogue(store, catalogue).cut_to_capacity, count == 100) << count;
    EXPECT_EQ(catalogue.EngineCount, count);
  }
}

}  // namespace
}  // namespace fendrel
