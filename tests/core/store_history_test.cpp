/*
 * Checks the recent-keyword list first in memory, then on its way through the settings file.
 * Hand-written file text is loaded through a ProfileStore into a SearchHistory, saved back, and
 * parsed afresh to see which numbered keys the file ends up with.
 */
#include <gtest/gtest.h>

#include "store/IniDocument.h"
#include "store/ProfileStore.h"
#include "store/SearchHistory.h"
#include "TestFiles.h"

namespace fendrel {
namespace {

using Items = std::vector<std::string>;

TEST(History, RememberKeepsFiveDistinctNewestFirst) {
  SearchHistory h;
  for (const char* k : {"a", "b", "c", "d", "e"}) h.RememberKeyword(k);
  EXPECT_EQ(h.Items(), (Items{"e", "d", "c", "b", "a"}));
  h.RememberKeyword("c");  // listed already: keeps its place
  h.RememberKeyword("");   // empty: nothing
  EXPECT_EQ(h.Items(), (Items{"e", "d", "c", "b", "a"}));
  h.RememberKeyword("C");  // letter case counts; the oldest goes
  EXPECT_EQ(h.Items(), (Items{"C", "e", "d", "c", "b"}));
  h.ClearHistory();
  EXPECT_TRUE(h.Items().empty());
}

TEST(History, FileRoundTripAndHandEditedGaps) {
  // Empty slots are skipped on loading, so the order survives but the numbers may not: "second"
  // and "fourth" from keys 2 and 4 come back under 1 and 2.
  const std::pair<const char*, Items> cases[] = {
      {"[history]\n1=one\n2=two\n3=\n4=\n5=\n", {"one", "two"}},
      {"[history]\n1=\n2=second\n3=\n4=fourth\n5=\n", {"second", "fourth"}},
      {"[history]\n1=\n2=\n3=\n4=\n5=\n", {}},
      {"[other]\nx=1\n", {}},
  };
  for (const auto& [file, expected] : cases) {
    testing::TempFolder dir;
    test::WriteBytes(dir / "fendrel.ini", file);
    ProfileStore store;
    store.SetDirectory(dir.path());
    SearchHistory h;
    LoadHistory(store, h);
    EXPECT_EQ(h.Items(), expected) << file;

    SaveHistory(store, h);
    ASSERT_TRUE(store.Save().ok);
    const IniDocument saved = IniDocument::Parse(test::ReadBytes(dir / "fendrel.ini"));
    for (std::size_t k = 1; k <= 5; ++k) {
      EXPECT_EQ(saved.Get("history", std::to_string(k)), k <= expected.size() ? expected[k - 1] : "");
      // An empty value is not enough: the key itself must exist, so even the file that began
      // without [history] gains all five.
      EXPECT_TRUE(saved.Find("history", std::to_string(k)).has_value());
    }
  }
}

}  // namespace
}  // namespace fendrel
