#include "store/IniDocument.h"

#include <algorithm>

namespace fendrel {
namespace {

// The blanks a profile file ignores around names and values; ^Z counts too.
bool IsBlank(char c) { return (c >= 0x09 && c <= 0x0D) || c == 0x1A || c == ' '; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Only A to Z are folded, so the bytes of longer UTF-8 characters must match exactly.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

std::string LowerAscii(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = LowerAscii(c);
  return lower;
}

bool SameName(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters from b as a has.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

// A value must stay on its own line, whatever the user typed.
std::string OneLine(std::string_view value) {
  std::string out(value);
  // A CR LF pair becomes two spaces; left in, the text after it would be read as a line of its
  // own.
  std::replace_if(out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return out;
}

bool Quoted(std::string_view value) {
  // The size test keeps a lone quote mark from counting as both ends of a pair.
  return value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
         value.back() == value.front();
}

// Readers of profile files take one pair of quotes around a value away.
std::string_view Unquote(std::string_view value) {
  return Quoted(value) ? value.substr(1, value.size() - 2) : value;
}

// Blanks at either end, or quotes of its own around it, would not survive a
// read: such a value is written between quotes.
std::string AsStored(const std::string& value) {
  // The value "a" with its own quotes is stored as ""a"", and Unquote takes only the outer pair
  // off again. The empty test comes first because front and back need a character.
  const bool needs_quotes =
      !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()) || Quoted(value));
  return needs_quotes ? '"' + value + '"' : value;
}

#ifdef _WIN32
constexpr const char* kDefaultNewline = "\r\n";
#else
constexpr const char* kDefaultNewline = "\n";
#endif

}  // namespace

IniDocument IniDocument::Parse(std::string_view bytes) {
  IniDocument doc;
  const DetectedEncoding detected = DetectEncoding(bytes);
  doc.encoding_ = detected.encoding;
  doc.newline_ = kDefaultNewline;
  doc.sections_.emplace_back();

  std::string_view body = bytes.substr(detected.mark_size);
  const std::size_t unit = CodeUnitSize(doc.encoding_);
  if (body.size() % unit != 0) {
    doc.tail_ = std::string(body.substr(body.size() - 1));
    body.remove_suffix(1);
  }
  const auto unit_at = [&](std::size_t at) { return CodeUnitAt(body, at, doc.encoding_); };

  bool newline_seen = false;
  std::size_t pos = 0;
  while (pos < body.size()) {
    // A line ends at LF, CR LF, or a CR alone, as Windows reads profile files.
    std::size_t end = pos;
    if (unit == 1) {
      end = std::min(body.find_first_of("\r\n", pos), body.size());
    } else {
      while (end < body.size() && unit_at(end) != '\r' && unit_at(end) != '\n') end += unit;
    }
    Line line;
    line.raw = std::string(body.substr(pos, end - pos));
    line.text = DecodeText(line.raw, doc.encoding_);
    pos = end;
    if (end < body.size()) {
      const bool crlf =
          unit_at(end) == '\r' && end + unit < body.size() && unit_at(end + unit) == '\n';
      line.eol = crlf ? "\r\n" : std::string(1, static_cast<char>(unit_at(end)));
      pos += line.eol.size() * unit;
      if (!newline_seen) {
        doc.newline_ = line.eol;
        newline_seen = true;
      }
    }

    const std::string_view content = Trim(line.text);
    if (!content.empty() && content.front() == '[') {
      const std::size_t close = content.rfind(']');
      if (close != std::string_view::npos) {
        Section section;
        section.name = std::string(Trim(content.substr(1, close - 1)));
        section.has_header = true;
        section.header = std::move(line);
        doc.sections_.push_back(std::move(section));
        continue;
      }
    }
    if (!content.empty() && content.front() != ';') {
      const std::size_t eq = content.find('=');
      if (eq != std::string_view::npos) {
        const std::string_view key = Trim(content.substr(0, eq));
        if (!key.empty()) {
          line.is_key = true;
          line.key = std::string(key);
          line.value = std::string(Unquote(Trim(content.substr(eq + 1))));
        }
      }
    }
    doc.sections_.back().lines.push_back(std::move(line));
  }
  doc.IndexSections();
  return doc;
}

std::optional<std::string> IniDocument::Join(TextEncoding target) const {
  // A line moved into UTF-8 keeps its bytes when they already read as UTF-8.
  const bool keeps_valid_utf8 = target == TextEncoding::Utf8 || target == TextEncoding::Utf8WithBom;
  std::string out;
  bool fits = true;
  const auto append = [&](const Line& line) {
    if (!line.written && (target == encoding_ || (keeps_valid_utf8 && IsValidUtf8(line.raw)))) {
      out += line.raw;
    } else if (std::optional<std::string> encoded = EncodeText(line.text, target)) {
      out += *encoded;
    } else {
      fits = false;
    }
    // A line end is CR, LF or nothing, which every encoding can hold, so there is always a value
    // to take here.
    out += *EncodeText(line.eol, target);
  };
  for (const Section& section : sections_) {
    if (section.has_header) append(section.header);
    for (const Line& line : section.lines) append(line);
  }
  if (!fits) return std::nullopt;
  return out;
}

std::string IniDocument::Serialize() const {
  switch (encoding_) {
    case TextEncoding::Windows1252: {
      // Bytes that a later read would take for UTF-8 would come back as other
      // characters: such a file is written as UTF-8 instead.
      std::optional<std::string> kept = Join(TextEncoding::Windows1252);
      // If the only bytes above ASCII were C3 A9, the next DetectEncoding would choose UTF-8 and
      // read one character instead of two.
      if (kept && (!IsValidUtf8(*kept) || IsAscii(*kept))) return *kept;
      const std::string utf8 = *Join(TextEncoding::Utf8);
      return IsAscii(utf8) ? utf8 : std::string(ByteOrderMark(TextEncoding::Utf8WithBom)) + utf8;
    }
    case TextEncoding::Utf8: {
      const std::string utf8 = *Join(TextEncoding::Utf8);
      // Without an edit no mark is added, so the file comes back unchanged.
      if (!edited_ || IsAscii(utf8)) return utf8;
      return std::string(ByteOrderMark(TextEncoding::Utf8WithBom)) + utf8;
    }
    default:
      // UTF-16 and UTF-8 can hold every character of the text, so Join cannot come back empty
      // here.
      return std::string(ByteOrderMark(encoding_)) + *Join(encoding_) + tail_;
  }
}

void IniDocument::IndexSections() {
  first_section_.clear();
  for (std::size_t i = 0; i < sections_.size(); ++i) {
    // The first of sections with one name is the one read and written.
    if (sections_[i].has_header) first_section_.emplace(LowerAscii(sections_[i].name), i);
  }
}

IniDocument::Section* IniDocument::FindSection(std::string_view name) {
  const auto found = first_section_.find(LowerAscii(Trim(name)));
  return found == first_section_.end() ? nullptr : &sections_[found->second];
}

const IniDocument::Section* IniDocument::FindSection(std::string_view name) const {
  return const_cast<IniDocument*>(this)->FindSection(name);
}

std::optional<std::string> IniDocument::Find(std::string_view section, std::string_view key) const {
  const Section* found = FindSection(section);
  if (found == nullptr) return std::nullopt;
  const std::string_view wanted = Trim(key);
  for (const Line& line : found->lines) {
    if (line.is_key && SameName(line.key, wanted)) return line.value;
  }
  return std::nullopt;
}

std::string IniDocument::Get(std::string_view section, std::string_view key) const {
  // A missing key and an empty value look the same here; Find tells them apart.
  return Find(section, key).value_or(std::string());
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  edited_ = true;
  Line fresh;
  fresh.is_key = true;
  fresh.key = std::string(Trim(key));
  fresh.value = OneLine(value);
  fresh.text = fresh.key + '=' + AsStored(fresh.value);
  fresh.written = true;
  fresh.eol = newline_;

  Section* target = FindSection(section);
  if (target == nullptr) {
    // The file's last line may lack its line end; the new section starts on a line of its own.
    for (auto it = sections_.rbegin(); it != sections_.rend(); ++it) {
      Line* last = !it->lines.empty() ? &it->lines.back() : (it->has_header ? &it->header : nullptr);
      if (last != nullptr) {
        if (last->eol.empty()) last->eol = newline_;
        break;
      }
    }
    Section added;
    added.name = std::string(Trim(section));
    added.has_header = true;
    added.header.text = "[" + added.name + "]";
    added.header.written = true;
    added.header.eol = newline_;
    added.lines.push_back(std::move(fresh));
    first_section_.emplace(LowerAscii(added.name), sections_.size());
    sections_.push_back(std::move(added));
    return;
  }

  std::size_t insert_at = 0;
  for (std::size_t i = 0; i < target->lines.size(); ++i) {
    Line& line = target->lines[i];
    if (!line.is_key) continue;
    if (SameName(line.key, fresh.key)) {
      // The line keeps the spelling of its key.
      line.value = fresh.value;
      line.text = line.key + '=' + AsStored(line.value);
      line.written = true;
      return;
    }
    insert_at = i + 1;
  }
  Line& before = insert_at > 0 ? target->lines[insert_at - 1] : target->header;
  if (before.eol.empty()) before.eol = newline_;
  target->lines.insert(target->lines.begin() + static_cast<std::ptrdiff_t>(insert_at),
                       std::move(fresh));
}

bool IniDocument::Remove(std::string_view section, std::string_view key) {
  Section* target = FindSection(section);
  if (target == nullptr) return false;
  const std::string_view wanted = Trim(key);
  auto& lines = target->lines;
  const auto it = std::find_if(lines.begin(), lines.end(), [&](const Line& line) {
    return line.is_key && SameName(line.key, wanted);
  });
  if (it == lines.end()) return false;
  edited_ = true;
  const bool was_last_line = (it + 1 == lines.end());
  const std::string eol = it->eol;
  lines.erase(it);
  if (lines.empty()) {
    // A section left with nothing in it goes with its last key.
    const auto index = static_cast<std::ptrdiff_t>(target - sections_.data());
    sections_.erase(sections_.begin() + index);
    IndexSections();
  } else if (was_last_line && eol.empty()) {
    lines.back().eol.clear();
  }
  return true;
}

}  // namespace fendrel
