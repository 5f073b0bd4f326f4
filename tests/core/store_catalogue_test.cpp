#include <gtest/gtest.h>

#include "app/ProgramRecord.h"
#include "ScriptedPrompt.h"
#include "store/IniDocument.h"
#include "store/LogoPath.h"
#include "store/Settings.h"
#include "TestFiles.h"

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
  EXPECT_EQ(c.Entry(5).home, "removed");
  EXPECT_EQ(c.Entry(5).logo, "removed");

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

struct SavedRun {
  test::TempDir dir;
  ProgramRecord record;
  test::ScriptedPrompt prompt;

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
  EXPECT_TRUE(run.prompt.shown.empty());
}

TEST(Catalogue, AFullCatalogueWarnsAtEveryExitAndSavesAllHundred) {
  SavedRun run(100);
  const IniDocument saved = run.Save();
  ASSERT_EQ(run.prompt.shown.size(), 1u);
  EXPECT_EQ(run.prompt.shown[0].text, "Only the first 100 entries\rwill be saved!");
  EXPECT_EQ(run.prompt.shown[0].title, "Fendrel");
  EXPECT_EQ(run.prompt.shown[0].icon, UserPrompt::Icon::None);
  EXPECT_EQ(saved.Get("engines", "total"), "100");
  EXPECT_EQ(saved.Get("100", "name"), "e100");
}

}  // namespace
}  // namespace fendrel
