/*
 * Holds the settings file as one IniDocument between a single read and the saves. SetDirectory
 * fills the document from the file or from the shipped text and notes which it was; reads and
 * writes then touch only memory until Save serializes the document. It must run before the other
 * calls, since FilePath and the document depend on it.
 */
#include "store/ProfileStore.h"

#include "platform/FileSystem.h"
#include "store/ShippedSettings.h"

namespace fendrel {

std::string ProfileStore::FilePath() const {
#ifdef _WIN32
  return directory_ + "\\" + kFileName;
#else
  return directory_ + "/" + kFileName;
#endif
}

void ProfileStore::SetDirectory(const std::string& directory) {
  directory_ = directory;
  // What an earlier call found is cleared before the new read decides again.
  unreadable_.clear();
  read_failed_ = false;
  from_shipped_ = false;
  const platform::ReadResult read = platform::ReadWholeFile(FilePath());
  switch (read.status) {
    case platform::ReadResult::Status::Ok:
      document_ = IniDocument::Parse(read.bytes);
      break;
    case platform::ReadResult::Status::Missing:
      document_ = IniDocument::Parse(ShippedSettingsText());
      from_shipped_ = true;
      break;
    case platform::ReadResult::Status::Failed:
      // Start with the shipped settings, but never write them over a file we could not read.
      document_ = IniDocument::Parse(ShippedSettingsText());
      read_failed_ = true;
      unreadable_ = read.reason;
      break;
  }
  status_ = 0;
}

bool ProfileStore::Has(const std::string& section, const std::string& key) const {
  // A key with an empty value counts as present, though Read returns the same empty text for a
  // missing one.
  return document_.Find(section, key).has_value();
}

bool ProfileStore::HasSection(const std::string& section) const {
  return document_.HasSection(section);
}

std::string ProfileStore::Read(const std::string& section, const std::string& key) const {
  return document_.Get(section, key);
}

void ProfileStore::Write(const std::string& section, const std::string& key,
                         const std::string& value) {
  document_.Set(section, key, value);
  status_ = 0;
}

void ProfileStore::Write(const std::string& section, const std::string& key, long value) {
  // The number becomes a std::string, so this reaches the other overload.
  Write(section, key, std::to_string(value));
}

void ProfileStore::Retire(const std::string& section, const std::string& key) {
  document_.Remove(section, key);
  status_ = 0;
}

SaveOutcome ProfileStore::Save() {
  // Saving would put settings in place of a file whose content was never
  // read; that stays so for the whole run.
  if (read_failed_) {
    return {false,
            "The file could not be read when Fendrel started. " + unreadable_ +
                " Not knowing what it holds, this run leaves it as it is.",
            false};
  }
  // The whole document is written, including lines that no one changed.
  const platform::WriteResult written =
      platform::ReplaceFileAtomically(FilePath(), document_.Serialize());
  // retry_can_help keeps its default of true, unlike in the refusal above.
  return {written.ok, written.reason};
}

}  // namespace fendrel
