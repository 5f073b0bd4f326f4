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

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

// A value must stay on its own line, whatever the user typed.
std::string OneLine(std::string_view value) {
  std::string out(value);
  std::replace_if(out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return out;
}

bool Quoted(std::string_view value) {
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
  DecodedText decoded = DecodeText(bytes);
  doc.encoding_ = decoded.encoding;
  doc.newline_ = kDefaultNewline;
  doc.sections_.emplace_back();

  const std::string& text = decoded.utf8;
  bool newline_seen = false;
  std::size_t pos = 0;
  while (pos < text.size()) {
    // A line ends at LF, CR LF, or a CR alone, as Windows reads profile files.
    const std::size_t end = text.find_first_of("\r\n", pos);
    Line line;
    if (end == std::string::npos) {
      line.text = text.substr(pos);
      pos = text.size();
    } else {
      line.text = text.substr(pos, end - pos);
      if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') {
        line.eol = "\r\n";
      } else {
        line.eol = text[end];
      }
      pos = end + line.eol.size();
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
  return doc;
}

std::string IniDocument::Serialize() const {
  std::string text;
  const auto append = [&text](const Line& line) {
    if (line.dirty) {
      text += line.key;
      text += '=';
      text += AsStored(line.value);
    } else {
      text += line.text;
    }
    text += line.eol;
  };
  for (const Section& section : sections_) {
    if (section.has_header) append(section.header);
    for (const Line& line : section.lines) append(line);
  }
  return EncodeText(text, encoding_);
}

IniDocument::Section* IniDocument::FindSection(std::string_view name) {
  const std::string_view wanted = Trim(name);
  for (Section& section : sections_) {
    if (section.has_header && SameName(section.name, wanted)) return &section;
  }
  return nullptr;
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
  return Find(section, key).value_or(std::string());
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  Line fresh;
  fresh.is_key = true;
  fresh.key = std::string(Trim(key));
  fresh.value = OneLine(value);
  fresh.dirty = true;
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
    added.header.eol = newline_;
    added.lines.push_back(std::move(fresh));
    sections_.push_back(std::move(added));
    return;
  }

  std::size_t insert_at = 0;
  for (std::size_t i = 0; i < target->lines.size(); ++i) {
    Line& line = target->lines[i];
    if (!line.is_key) continue;
    if (SameName(line.key, fresh.key)) {
      line.value = fresh.value;
      line.dirty = true;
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
  const bool was_last_line = (it + 1 == lines.end());
  const std::string eol = it->eol;
  lines.erase(it);
  if (lines.empty()) {
    // A section left with nothing in it goes with its last key.
    const auto index = static_cast<std::ptrdiff_t>(target - sections_.data());
    sections_.erase(sections_.begin() + index);
  } else if (was_last_line && eol.empty()) {
    lines.back().eol.clear();
  }
  return true;
}

}  // namespace fendrel
