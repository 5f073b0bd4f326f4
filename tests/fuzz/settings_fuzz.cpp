// Reading and saving settings files from arbitrary bytes.
//
// Invariants:
//  1. An untouched parse serializes to the same bytes.
//  2. After a run of writes and removals (names the program uses, values any
//     text a window can hold), memory and a re-parse of the saved text agree,
//     and a written key reads back as written (blanks around it and line
//     breaks inside it being the store's documented exceptions). The one
//     exception: a Windows-1252 file that turned UTF-8 keeps the bytes of its
//     untouched lines, so such a line that is valid UTF-8 now reads as UTF-8.
//     A changed file that the store reads as UTF-8 without a mark is ASCII.
//  3. LoadSettings + SaveSettings on the bytes as a real file never crash, and
//     the saved file loads back into the same record.

#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/ProgramRecord.h"
#include "app/Settings.h"
#include "app/UserPrompt.h"
#include "store/IniDocument.h"
#include "store/TextEncoding.h"

namespace {

using fendrel::IniDocument;

[[noreturn]] void Fail(const char* what, const std::string& detail = {}) {
  std::fprintf(stderr, "INVARIANT BROKEN: %s\n%s\n", what, detail.c_str());
  std::abort();
}

class AnswerOk : public fendrel::UserPrompt {
 public:
  Answer Show(const std::string&, const std::string&, Buttons, Icon) override {
    return Answer::Ok;
  }
};

// What the store promises to give back for a written value: the value itself,
// line breaks turned into blanks.
std::string Stored(std::string value) {
  for (char& c : value) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return value;
}

std::string Lower(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return s;
}

// The section and key names the program writes, in any letter case.
std::string SectionName(FuzzedDataProvider& in) {
  static const char* kNamed[] = {"general", "engines", "history", "General", "ENGINES"};
  if (in.ConsumeBool()) return kNamed[in.ConsumeIntegralInRange<int>(0, 4)];
  return std::to_string(in.ConsumeIntegralInRange<int>(0, 101));
}

std::string KeyName(FuzzedDataProvider& in) {
  static const char* kKeys[] = {"statusbar", "ontop", "browser", "left", "top", "total",
                                "startup",   "name",  "cat",     "home", "adv", "pre",
                                "suf",       "pic",   "1",       "5",    "NAME"};
  return kKeys[in.ConsumeIntegralInRange<int>(0, 16)];
}

// Text as a window hands it over: valid UTF-8, any characters.
std::string ValueText(FuzzedDataProvider& in) {
  static const char* kWide[] = {"\xC3\xA9", "\xE2\x82\xAC", "\xE4\xB8\xAD", "\xF0\x9F\x98\x80",
                                "\xC2\x81"};
  std::string out;
  for (unsigned char b : in.ConsumeRandomLengthString(64)) {
    if (b < 0x80) {
      out += static_cast<char>(b);
    } else {
      out += kWide[b % 5];
    }
  }
  return out;
}

// An untouched line of a Windows-1252 file keeps its bytes when the file turns
// UTF-8: where they are valid UTF-8 they read as UTF-8 from then on.
bool ReadsAsItsBytes(const IniDocument& before, const IniDocument& after,
                     const std::optional<std::string>& in_memory,
                     const std::optional<std::string>& on_disk) {
  if (before.encoding() != fendrel::TextEncoding::Windows1252 ||
      after.encoding() == fendrel::TextEncoding::Windows1252 || !in_memory || !on_disk) {
    return false;
  }
  const auto bytes = fendrel::EncodeText(*in_memory, fendrel::TextEncoding::Windows1252);
  return bytes && *bytes == *on_disk;
}

void CheckEdits(const IniDocument& original, FuzzedDataProvider& in) {
  IniDocument doc = original;
  std::map<std::pair<std::string, std::string>, std::pair<std::string, std::string>> touched;
  std::map<std::pair<std::string, std::string>, std::optional<std::string>> written;
  bool wrote = false;
  const int steps = in.ConsumeIntegralInRange<int>(0, 24);
  for (int i = 0; i < steps && in.remaining_bytes() > 0; ++i) {
    const std::string section = SectionName(in);
    const std::string key = KeyName(in);
    const auto id = std::make_pair(Lower(section), Lower(key));
    touched[id] = {section, key};
    if (in.ConsumeIntegralInRange<int>(0, 3) != 0) {
      const std::string value = ValueText(in);
      doc.Set(section, key, value);
      wrote = true;
      written[id] = Stored(value);
      const std::string got = doc.Get(section, key);
      if (got != Stored(value)) Fail("a written value does not read back", got);
    } else {
      doc.Remove(section, key);
      written.erase(id);  // a later duplicate of the key may show through
    }
  }
  const std::string saved = doc.Serialize();
  const IniDocument reread = IniDocument::Parse(saved);
  for (const auto& [id, names] : touched) {
    const auto in_memory = doc.Find(names.first, names.second);
    const auto on_disk = reread.Find(names.first, names.second);
    if (in_memory != on_disk && !ReadsAsItsBytes(doc, reread, in_memory, on_disk)) {
      Fail("memory and the saved text disagree",
           names.first + "/" + names.second + "\n--- saved ---\n" + saved);
    }
    const auto expected = written.find(id);
    if (expected != written.end() && on_disk != expected->second) {
      Fail("a written value is not in the saved text", names.first + "/" + names.second);
    }
  }
  if (reread.Serialize() != saved) Fail("a saved text does not survive a second round");
  if (wrote && reread.encoding() == fendrel::TextEncoding::Utf8 && !fendrel::IsAscii(saved)) {
    Fail("a changed UTF-8 file with more than ASCII has no mark", saved);
  }
}

// One folder per process, in memory where the system offers it: the save syncs to disk.
const std::string& Folder() {
  static char path[64];
  static const std::string* folder = [] {
    const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    std::snprintf(path, sizeof path, "%s/fendrel-fuzz-XXXXXX", base);
    if (mkdtemp(path) == nullptr) Fail("no temp folder");
    std::atexit([] { std::filesystem::remove_all(path); });
    return new std::string(path);
  }();
  return *folder;
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A lone carriage return inside a line is part of the value read; a value
// cannot hold a line break on disk, so it is saved as a blank.
std::string Flat(std::string text) {
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return text;
}

fendrel::EngineEntry Flat(fendrel::EngineEntry e) {
  for (std::string* field : {&e.name, &e.category, &e.home, &e.advanced, &e.prefix, &e.suffix,
                             &e.logo}) {
    *field = Flat(*field);
  }
  return e;
}

void Compare(const fendrel::ProgramRecord& a, const fendrel::ProgramRecord& b,
             const std::string& saved) {
  const auto& ca = a.Catalogue;
  const auto& cb = b.Catalogue;
  std::vector<std::string> history;
  for (const std::string& item : a.History.Items()) history.push_back(Flat(item));
  const bool same =
      a.HelpBarsOn == b.HelpBarsOn && a.AlwaysOnTop == b.AlwaysOnTop &&
      Flat(a.BrowserChoice) == b.BrowserChoice && a.WindowLeft == b.WindowLeft &&
      a.WindowTop == b.WindowTop && history == b.History.Items() &&
      ca.EngineCount == cb.EngineCount && Flat(ca.StartupEngine) == cb.StartupEngine &&
      ca.CurrentEngine == cb.CurrentEngine;
  if (!same) Fail("the saved file loads into another record", saved);
  for (int n = 0; n <= fendrel::EngineCatalogue::kCapacity; ++n) {
    if (!(Flat(ca.Entry(n)) == cb.Entry(n))) {
      Fail("an entry changed across a save", "entry " + std::to_string(n) + "\n" + saved);
    }
  }
}

void CheckFileRoundTrip(const uint8_t* data, size_t size) {
  const std::string file = Folder() + "/fendrel.ini";
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  AnswerOk prompt;
  fendrel::ProgramRecord first;
  first.ProgramDir = Folder();
  fendrel::LoadSettings(first);
  fendrel::RecordSetupControls setup(first);
  const fendrel::SaveOutcome outcome =
      fendrel::SaveSettings(first, setup, {first.WindowLeft, first.WindowTop}, prompt);
  if (!outcome.ok) Fail("saving to a writable folder failed", outcome.reason);

  const std::string saved = ReadFile(file);
  fendrel::ProgramRecord second;
  second.ProgramDir = Folder();
  fendrel::LoadSettings(second);
  Compare(first, second, saved);

  // A second save of an unchanged record changes nothing.
  fendrel::RecordSetupControls setup2(second);
  fendrel::SaveSettings(second, setup2, {second.WindowLeft, second.WindowTop}, prompt);
  if (ReadFile(file) != saved) Fail("saving an unchanged record changed the file");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const IniDocument doc = IniDocument::Parse(bytes);
  if (doc.Serialize() != bytes) Fail("an untouched parse does not give back its bytes");

  FuzzedDataProvider in(data, size);
  CheckEdits(doc, in);
  CheckFileRoundTrip(data, size);
  return 0;
}
