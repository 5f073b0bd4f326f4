#include <gtest/gtest.h>

#include "store/IniDocument.h"

namespace fendrel {
namespace {

// A literal's bytes, NULs included.
template <std::size_t N>
std::string Bytes(const char (&literal)[N]) {
  return std::string(literal, N - 1);
}

TEST(IniDocument, UntouchedFileComesBackByteForByte) {
  const std::string files[] = {
      "; comment\r\n[A]\r\nx=1\r\n\r\n[b]\nkey = spaced value \n odd line\n#hash=1\n[c]\ny=2",
      "no sections\n\x01\x02\xFF\xFE\n[ broken\n=novalue\n",
      "",
      "[only]",
      "[mac]\rx=1\ry=2\r",
  };
  for (const std::string& bytes : files) {
    EXPECT_EQ(IniDocument::Parse(bytes).Serialize(), bytes);
  }
}

TEST(IniDocument, NamesMatchWithoutLetterCaseAndBlanksAroundAreIgnored) {
  const IniDocument doc = IniDocument::Parse(
      "[ General ]\r\n  StatusBar =  1  \r\nBROWSER=NN\r\n[general]\r\nstatusbar=0\r\n"
      "[x]\nk=first\nk=second\nquoted=\"q\"\n");
  EXPECT_EQ(doc.Get("general", "statusbar"), "1");  // the first of duplicate sections wins
  EXPECT_EQ(doc.Get("GENERAL", " browser "), "NN");
  EXPECT_EQ(doc.Get("x", "k"), "first");
  EXPECT_EQ(doc.Get("x", "quoted"), "q");
  // A carriage return alone ends a line too.
  const IniDocument mac = IniDocument::Parse("[m]\r1=cr\rinside=2\r\n");
  EXPECT_EQ(mac.Get("m", "1"), "cr");
  EXPECT_EQ(mac.Get("m", "inside"), "2");
  EXPECT_FALSE(doc.Find("x", "missing").has_value());
  EXPECT_FALSE(doc.Find("nope", "k").has_value());
}

TEST(IniDocument, WritesKeepTheRestInPlace) {
  IniDocument doc = IniDocument::Parse(
      "; top\r\n[general]\r\nStatusBar=1\r\n; about ontop\r\nontop=0\r\n\r\n[custom]\r\na=b");
  doc.Set("general", "statusbar", "0");   // existing key keeps its spelling and place
  doc.Set("general", "browser", "IE");    // new key: after the section's last key
  doc.Set("history", "1", "tea");         // new section: at the end, file's line ends
  doc.Set("custom", "c", "d");            // section ending without a line end
  EXPECT_EQ(doc.Serialize(),
            "; top\r\n[general]\r\nStatusBar=0\r\n; about ontop\r\nontop=0\r\nbrowser=IE\r\n\r\n"
            "[custom]\r\na=b\r\nc=d\r\n[history]\r\n1=tea\r\n");
}

TEST(IniDocument, ValuesCannotBreakTheFileApart) {
  IniDocument doc = IniDocument::Parse("[a]\nx=1\n");
  doc.Set("a", "x", "line one\r\n[general]\nstatusbar=0");
  const IniDocument again = IniDocument::Parse(doc.Serialize());
  EXPECT_EQ(again.Get("a", "x"), "line one  [general] statusbar=0");
  EXPECT_FALSE(again.Find("general", "statusbar").has_value());
}

TEST(IniDocument, WrittenValuesReadBackExactly) {
  const std::pair<const char*, const char*> cases[] = {
      {"Atlas ", "\"Atlas \""},    {" lead", "\" lead\""},    {"\"q\"", "\"\"q\"\""},
      {"'x'", "\"'x'\""},          {"\"", "\""},             {"a \"b\" c", "a \"b\" c"},
      {"", ""},                    {"plain", "plain"},
  };
  for (const auto& [value, stored] : cases) {
    IniDocument doc = IniDocument::Parse("[a]\n");
    doc.Set("a", "k", value);
    EXPECT_EQ(doc.Serialize(), std::string("[a]\nk=") + stored + "\n") << value;
    EXPECT_EQ(IniDocument::Parse(doc.Serialize()).Get("a", "k"), value);
  }
}

TEST(IniDocument, RemovingKeysAndEmptiedSections) {
  IniDocument doc = IniDocument::Parse("[1]\nname=a\ncat=b\n[2]\nname=c\n; keep me\n[3]\nname=d\n");
  EXPECT_TRUE(doc.Remove("1", "CAT"));
  EXPECT_FALSE(doc.Remove("1", "cat"));
  EXPECT_TRUE(doc.Remove("2", "name"));  // the comment keeps the section
  EXPECT_TRUE(doc.Remove("3", "name"));  // nothing left: the section goes too
  EXPECT_EQ(doc.Serialize(), "[1]\nname=a\n[2]\n; keep me\n");
}

// Sections are found by name after others came and went: a later section of
// a removed one's name takes its place, those after it are still found, and a
// new section is found once it is written.
TEST(IniDocument, SectionsAreFoundAfterOthersComeAndGo) {
  IniDocument doc = IniDocument::Parse("[a]\nk=1\n[b]\nk=2\n[A]\nk=3\n[c]\nk=4\n");
  EXPECT_EQ(doc.Get("a", "k"), "1");
  EXPECT_TRUE(doc.Remove("a", "k"));
  EXPECT_EQ(doc.Get("a", "k"), "3");
  EXPECT_EQ(doc.Get("b", "k"), "2");
  EXPECT_EQ(doc.Get("c", "k"), "4");
  doc.Set("New", "k", "5");
  doc.Set(" new ", "j", "6");
  EXPECT_EQ(doc.Get("NEW", "k"), "5");
  EXPECT_TRUE(doc.Remove("b", "k"));
  EXPECT_EQ(doc.Get("c", "k"), "4");
  EXPECT_EQ(doc.Get("new", "j"), "6");
  doc.Set("c", "k", "7");
  EXPECT_EQ(doc.Serialize(), "[A]\nk=3\n[c]\nk=7\n[New]\nk=5\nj=6\n");
}

TEST(IniDocument, EncodingsAreDetectedAndKept) {
  // Windows-1252 stays Windows-1252, characters intact.
  IniDocument cp = IniDocument::Parse("[h]\r\n1=caf\xE9 \x80\r\n");
  EXPECT_EQ(cp.encoding(), TextEncoding::Windows1252);
  EXPECT_EQ(cp.Get("h", "1"), "caf\xC3\xA9 \xE2\x82\xAC");
  cp.Set("h", "2", "na\xC3\xAFve");
  EXPECT_EQ(cp.Serialize(), "[h]\r\n1=caf\xE9 \x80\r\n2=na\xEFve\r\n");

  // A character the old code page lacks turns the file into UTF-8 rather than
  // losing it; the mark makes Windows read it as UTF-8 too, so the old
  // Windows-1252 line is carried over with the same characters.
  cp.Set("h", "3", "\xE6\x9D\xB1\xE4\xBA\xAC");
  EXPECT_EQ(cp.Serialize(),
            "\xEF\xBB\xBF[h]\r\n1=caf\xC3\xA9 \xE2\x82\xAC\r\n2=na\xC3\xAFve\r\n"
            "3=\xE6\x9D\xB1\xE4\xBA\xAC\r\n");
  const IniDocument reread = IniDocument::Parse(cp.Serialize());
  EXPECT_EQ(reread.encoding(), TextEncoding::Utf8WithBom);
  EXPECT_EQ(reread.Get("h", "1"), "caf\xC3\xA9 \xE2\x82\xAC");
  EXPECT_EQ(reread.Get("h", "3"), "\xE6\x9D\xB1\xE4\xBA\xAC");

  // UTF-8, with and without a byte-order mark, stays as it came while untouched.
  const std::string utf8 = "[h]\n1=caf\xC3\xA9\n";
  EXPECT_EQ(IniDocument::Parse(utf8).encoding(), TextEncoding::Utf8);
  EXPECT_EQ(IniDocument::Parse(utf8).Get("h", "1"), "caf\xC3\xA9");
  EXPECT_EQ(IniDocument::Parse(utf8).Serialize(), utf8);
  const std::string bom = "\xEF\xBB\xBF" + utf8;
  EXPECT_EQ(IniDocument::Parse(bom).Get("h", "1"), "caf\xC3\xA9");
  EXPECT_EQ(IniDocument::Parse(bom).Serialize(), bom);
  // Changed, a UTF-8 file without the mark gains it: Windows would read it in its code page.
  IniDocument changed = IniDocument::Parse(utf8);
  changed.Set("h", "2", "tea");
  EXPECT_EQ(changed.Serialize(), "\xEF\xBB\xBF[h]\n1=caf\xC3\xA9\n2=tea\n");

  // The bytes Windows-1252 leaves undefined survive too.
  const std::string odd = "[h]\n1=\x81\x8D\x8F\x90\x9D\n";
  EXPECT_EQ(IniDocument::Parse(odd).Serialize(), odd);
}

TEST(IniDocument, WindowsBytesThatWouldReadAsUtf8) {
  // A written value whose Windows-1252 bytes form UTF-8 is written as UTF-8
  // once nothing else keeps the file Windows-1252 (found by the fuzzer).
  IniDocument doc = IniDocument::Parse("[a]\nx=\xB1\n");
  doc.Set("a", "x", "\xC3\x83\xC2\xA9");  // "Ã©", which as Windows-1252 bytes is "é" in UTF-8
  EXPECT_EQ(doc.Serialize(), "\xEF\xBB\xBF[a]\nx=\xC3\x83\xC2\xA9\n");
  EXPECT_EQ(IniDocument::Parse(doc.Serialize()).Get("a", "x"), "\xC3\x83\xC2\xA9");

  // An untouched line keeps its bytes when the last byte that is not UTF-8 is
  // written over; the file is UTF-8 from then on, with the mark, so the store
  // and Windows both read that line as UTF-8.
  IniDocument once = IniDocument::Parse("[a]\nhome=ex\xEF\xBB\xBFle\ntop=\xB1\n");
  ASSERT_EQ(once.encoding(), TextEncoding::Windows1252);
  EXPECT_EQ(once.Get("a", "home"), "ex\xC3\xAF\xC2\xBB\xC2\xBFle");
  once.Set("a", "top", "1500");
  EXPECT_EQ(once.Serialize(), "\xEF\xBB\xBF[a]\nhome=ex\xEF\xBB\xBFle\ntop=1500\n");
  EXPECT_EQ(IniDocument::Parse(once.Serialize()).Get("a", "top"), "1500");
}

TEST(IniDocument, Utf16FilesKeepTheirBytesAndTheirEncoding) {
  // "[u]", "k=é", a lone CR, "x=" with an unpaired surrogate, an odd last byte.
  const std::string le =
      Bytes("\xFF\xFE[\0u\0]\0\r\0\n\0k\0=\0\xE9\0\r\0x\0=\0\x00\xD8\r\0\n\0\x41");
  const IniDocument doc = IniDocument::Parse(le);
  EXPECT_EQ(doc.encoding(), TextEncoding::Utf16Le);
  EXPECT_EQ(doc.Get("u", "k"), "\xC3\xA9");
  EXPECT_EQ(doc.Get("u", "x"), "\xEF\xBF\xBD");
  EXPECT_EQ(doc.Serialize(), le);

  IniDocument edited = doc;
  edited.Set("u", "k", "\xC5\x81");
  edited.Set("v", "n", "1");
  EXPECT_EQ(edited.Serialize(),
            Bytes("\xFF\xFE[\0u\0]\0\r\0\n\0k\0=\0\x41\x01\r\0x\0=\0\x00\xD8\r\0\n\0"
                  "[\0v\0]\0\r\0\n\0n\0=\0\x31\0\r\0\n\0\x41"));

  const std::string be = Bytes("\xFE\xFF\0[\0b\0]\0\n\0k\0=\x01\x41");
  IniDocument big = IniDocument::Parse(be);
  EXPECT_EQ(big.encoding(), TextEncoding::Utf16Be);
  EXPECT_EQ(big.Get("b", "k"), "\xC5\x81");
  EXPECT_EQ(big.Serialize(), be);
  big.Set("b", "m", "2");
  EXPECT_EQ(big.Serialize(), be + Bytes("\0\n\0m\0=\0\x32\0\n"));
}

}  // namespace
}  // namespace fendrel
