#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "store/TextEncoding.h"

namespace fendrel {

// An INI text as Windows profile files work: section and key names match
// without regard to letter case, blanks around names and values are ignored,
// one pair of quotes around a value is taken away, the first of duplicate
// sections and keys wins. A written value reads back exactly: blanks at its
// ends or quotes of its own are kept by writing it between quotes. Lines that
// are not touched (comments, unknown keys and sections, odd lines) come back
// byte for byte; only written lines are encoded (see Serialize for the one
// exception).
class IniDocument {
 public:
  static IniDocument Parse(std::string_view bytes);
  // In the file's own encoding. A Windows-1252 file becomes UTF-8 when a written
  // character does not fit it or its bytes would read as UTF-8; then its lines
  // that hold Windows-1252 bytes are carried over as UTF-8, as Windows would
  // not read those bytes in a UTF-8 file. A changed file that is UTF-8 and
  // holds more than ASCII begins with the mark, which is how Windows tells
  // UTF-8 from its code page.
  std::string Serialize() const;

  std::optional<std::string> Find(std::string_view section, std::string_view key) const;
  std::string Get(std::string_view section, std::string_view key) const;
  // A new key goes at the end of its section, a new section at the end of the file.
  void Set(std::string_view section, std::string_view key, std::string_view value);
  bool Remove(std::string_view section, std::string_view key);

  TextEncoding encoding() const { return encoding_; }
  const std::string& newline() const { return newline_; }
  std::size_t SectionCount() const { return sections_.size(); }
  bool HasSection(std::string_view section) const { return FindSection(section) != nullptr; }

 private:
  struct Line {
    std::string raw;   // the bytes as read, without the line end
    std::string text;  // UTF-8: raw decoded, or what was written
    std::string eol;   // "\r\n", "\n", "\r" or "" for a last line without one
    bool is_key = false;
    std::string key;    // trimmed name, for key lines
    std::string value;  // the value as read or written, for key lines
    // New or written since reading: its text is encoded, its raw bytes unused.
    bool written = false;
  };
  struct Section {
    std::string name;       // trimmed; empty for the lines before the first section
    bool has_header = false;
    Line header;
    std::vector<Line> lines;
  };

  // The catalogue is read a key at a time across a hundred sections: each
  // read finds its section by name here rather than by a walk over them all.
  void IndexSections();
  Section* FindSection(std::string_view name);
  const Section* FindSection(std::string_view name) const;

  // The lines in `target`; nothing when Windows-1252 lacks a written character.
  std::optional<std::string> Join(TextEncoding target) const;

  std::vector<Section> sections_;  // sections_[0] holds the lines before any header
  // Lower-case name -> the first section of that name in sections_.
  std::unordered_map<std::string, std::size_t> first_section_;
  TextEncoding encoding_ = TextEncoding::Utf8;
  std::string newline_ = "\n";
  std::string tail_;     // an odd last byte of a UTF-16 file, kept at the end
  bool edited_ = false;  // set or removed anything since reading
};

}  // namespace fendrel
