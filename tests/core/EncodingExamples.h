#pragma once
// Settings files in each text encoding, what the store reads from them, what
// it saves after some writes; shared by the store's tests here and under Wine.

#include <optional>
#include <string>
#include <vector>

namespace fendrel::test {

inline std::string Utf16(const std::u16string& text, bool little_endian) {
  std::string out = little_endian ? "\xFF\xFE" : "\xFE\xFF";
  for (const char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    out += little_endian ? low : high;
    out += little_endian ? high : low;
  }
  return out;
}

inline const std::string kMark = "\xEF\xBB\xBF";
inline const std::string kCafe = "Caf\xC3\xA9";
inline const std::string kLodz = "\xC5\x81\xC3\xB3\x64\xC5\xBA";
inline const std::string kMunster = "M\xC3\xBCnster";
inline const std::string kEte = "\xC3\xA9t\xC3\xA9";
// The bytes of "été" in Windows-1252 read as UTF-8 by Windows.
inline const std::string kReplacedEte = "\xEF\xBF\xBDt\xEF\xBF\xBD";

struct Entry {
  std::string section, key, value;
  // What Windows' profile functions read instead, where they differ from the store.
  std::optional<std::string> windows = std::nullopt;
};

struct EncodingCase {
  const char* name;
  std::string file;
  std::vector<Entry> read;    // what the store reads from the file
  std::vector<Entry> writes;  // then written, in this order, and saved
  std::string saved;          // the file after the save, byte for byte
  std::vector<Entry> reread;  // what the store reads from the saved file
};

// Files in each text encoding Windows' profile functions read, each with a save.
inline const std::vector<EncodingCase>& EncodingCases() {
  static const std::vector<EncodingCase> cases = {
      {"a UTF-8 mark with a byte that is not UTF-8: UTF-8, the byte as Windows-1252",
       kMark + "[general]\r\nbrowser=IE\r\n[1]\r\nname=Caf\xC3\xA9\r\nold=\xE9t\xE9\r\n",
       {{"general", "browser", "IE"}, {"1", "name", kCafe}, {"1", "old", kEte, kReplacedEte}},
       {{"general", "browser", "NN"}},
       kMark + "[general]\r\nbrowser=NN\r\n[1]\r\nname=Caf\xC3\xA9\r\nold=\xE9t\xE9\r\n",
       {{"general", "browser", "NN"}, {"1", "name", kCafe}, {"1", "old", kEte, kReplacedEte}}},
      {"a UTF-8 mark: the stray value written over is UTF-8",
       kMark + "[general]\r\nbrowser=IE\r\n[1]\r\nname=Caf\xC3\xA9\r\nold=\xE9t\xE9\r\n",
       {{"1", "old", kEte, kReplacedEte}},
       {{"1", "old", kEte}},
       kMark + "[general]\r\nbrowser=IE\r\n[1]\r\nname=Caf\xC3\xA9\r\nold=\xC3\xA9t\xC3\xA9\r\n",
       {{"1", "name", kCafe}, {"1", "old", kEte}}},
      {"Windows-1252 given a character it lacks: UTF-8 with the mark",
       "[1]\r\nname=Caf\xE9\r\n[history]\r\n1=M\xFCnster\r\n",
       {{"1", "name", kCafe}, {"history", "1", kMunster}},
       {{"history", "1", kLodz}, {"history", "2", kMunster}},
       kMark + "[1]\r\nname=Caf\xC3\xA9\r\n[history]\r\n1=\xC5\x81\xC3\xB3\x64\xC5\xBA\r\n"
               "2=M\xC3\xBCnster\r\n",
       {{"1", "name", kCafe}, {"history", "1", kLodz}, {"history", "2", kMunster}}},
      {"Windows-1252 given characters it holds: stays Windows-1252",
       "[1]\r\nname=Caf\xE9\r\n[history]\r\n1=M\xFCnster\r\n",
       {},
       {{"history", "1", kEte}, {"history", "2", kMunster}},
       "[1]\r\nname=Caf\xE9\r\n[history]\r\n1=\xE9t\xE9\r\n2=M\xFCnster\r\n",
       {{"1", "name", kCafe}, {"history", "1", kEte}, {"history", "2", kMunster}}},
      {"ASCII given a character beyond it: UTF-8 with the mark",
       "[general]\r\nbrowser=IE\r\n[history]\r\n1=weather\r\n",
       {{"general", "browser", "IE"}, {"history", "1", "weather"}},
       {{"history", "1", "caf\xC3\xA9"}, {"history", "2", "weather"}},
       kMark + "[general]\r\nbrowser=IE\r\n[history]\r\n1=caf\xC3\xA9\r\n2=weather\r\n",
       {{"history", "1", "caf\xC3\xA9"}, {"history", "2", "weather"}}},
      {"ASCII given ASCII: no mark",
       "[general]\r\nbrowser=IE\r\n[history]\r\n1=weather\r\n",
       {},
       {{"history", "1", "tea"}, {"history", "2", "weather"}},
       "[general]\r\nbrowser=IE\r\n[history]\r\n1=tea\r\n2=weather\r\n",
       {{"history", "1", "tea"}}},
      // Without a mark Windows reads the whole file in its code page, and so does the store.
      {"UTF-8 lines and a stray byte written over: the lines keep their bytes",
       "[1]\r\nname=Caf\xC3\xA9\r\n[history]\r\n1=\xE9t\xE9\r\n",
       {{"1", "name", "Caf\xC3\x83\xC2\xA9"}, {"history", "1", kEte}},
       {{"history", "1", "tea"}},
       kMark + "[1]\r\nname=Caf\xC3\xA9\r\n[history]\r\n1=tea\r\n",
       {{"1", "name", kCafe}, {"history", "1", "tea"}}},
      {"UTF-8 lines and a stray byte, a character beyond Windows-1252 added",
       "[1]\r\nname=Caf\xC3\xA9\r\n[history]\r\n1=\xE9t\xE9\r\n",
       {},
       {{"history", "1", kLodz}, {"history", "2", kEte}},
       kMark + "[1]\r\nname=Caf\xC3\xA9\r\n[history]\r\n1=\xC5\x81\xC3\xB3\x64\xC5\xBA\r\n"
               "2=\xC3\xA9t\xC3\xA9\r\n",
       {{"1", "name", kCafe}, {"history", "1", kLodz}, {"history", "2", kEte}}},
      {"UTF-8 lines and a stray byte kept: stays Windows-1252",
       "[1]\r\nname=Caf\xC3\xA9\r\n[history]\r\n1=\xE9t\xE9\r\n",
       {},
       {{"history", "1", "th\xC3\xA9"}, {"history", "2", kEte}},
       "[1]\r\nname=Caf\xC3\xA9\r\n[history]\r\n1=th\xE9\r\n2=\xE9t\xE9\r\n",
       {{"1", "name", "Caf\xC3\x83\xC2\xA9"}, {"history", "1", "th\xC3\xA9"}}},
      {"UTF-16 little endian",
       Utf16(u"[general]\r\nbrowser=IE\r\nname=Caf\u00E9 \u0141\u00F3d\u017A\r\n", true),
       {{"general", "browser", "IE"}, {"general", "name", kCafe + " " + kLodz}},
       {{"general", "browser", "NN"}, {"history", "1", kMunster}},
       Utf16(u"[general]\r\nbrowser=NN\r\nname=Caf\u00E9 \u0141\u00F3d\u017A\r\n"
             u"[history]\r\n1=M\u00FCnster\r\n",
             true),
       {{"general", "browser", "NN"}, {"history", "1", kMunster}}},
      {"UTF-16 big endian",
       Utf16(u"[general]\r\nbrowser=IE\r\n", false),
       {{"general", "browser", "IE"}},
       {{"history", "1", "\xF0\x9F\x98\x80 " + kLodz}},
       Utf16(u"[general]\r\nbrowser=IE\r\n[history]\r\n1=\U0001F600 \u0141\u00F3d\u017A\r\n",
             false),
       {{"general", "browser", "IE"}, {"history", "1", "\xF0\x9F\x98\x80 " + kLodz}}},
  };
  return cases;
}

}  // namespace fendrel::test
