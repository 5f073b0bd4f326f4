// Text encodings of the settings file as Windows' profile functions read them:
// the file's bytes, what the store reads from them, what a save writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestFiles.h"
#include "store/ProfileStore.h"
#include "tests/core/EncodingExamples.h"

namespace fendrel {
namespace {

using test::EncodingCase;
using test::EncodingCases;
using test::Entry;
using test::ReadBytes;
using testing::TempFolder;
using test::WriteBytes;

TEST(TextEncoding, StoreReadsAndSavesEachEncodingAsWindowsDoes) {
  for (const EncodingCase& c : EncodingCases()) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    WriteBytes(dir / ProfileStore::kFileName, c.file);
    ProfileStore store;
    store.SetDirectory(dir.path());
    ASSERT_FALSE(store.StartedFromShipped());
    for (const Entry& e : c.read) EXPECT_EQ(store.Read(e.section, e.key), e.value) << e.key;
    for (const Entry& e : c.writes) store.Write(e.section, e.key, e.value);
    const SaveOutcome outcome = store.Save();
    ASSERT_TRUE(outcome.ok) << outcome.reason;
    EXPECT_EQ(ReadBytes(dir / ProfileStore::kFileName), c.saved);

    ProfileStore reread;
    reread.SetDirectory(dir.path());
    for (const Entry& e : c.reread) EXPECT_EQ(reread.Read(e.section, e.key), e.value) << e.key;
    // A second save changes nothing.
    for (const Entry& e : c.writes) reread.Write(e.section, e.key, reread.Read(e.section, e.key));
    ASSERT_TRUE(reread.Save().ok);
    EXPECT_EQ(ReadBytes(dir / ProfileStore::kFileName), c.saved);
  }
}

}  // namespace
}  // namespace fendrel
