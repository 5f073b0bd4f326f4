#pragma once

#include <string>

#include "store/IniDocument.h"

namespace fendrel {

struct SaveOutcome {
  bool ok = true;
  std::string reason;          // why a save failed, for the user
  bool retry_can_help = true;  // false when no later try in this run can succeed
};

// The settings file's access component: the file is read once, every read and
// write works on memory, and Save ends with one atomic replacement of the file.
class ProfileStore {
 public:
  static constexpr const char* kFileName = "fendrel.ini";

  // Reads <directory>/fendrel.ini. A missing file starts from the shipped
  // settings; a file that exists but cannot be read is never overwritten.
  void SetDirectory(const std::string& directory);
  const std::string& Directory() const { return directory_; }
  std::string FilePath() const;
  bool StartedFromShipped() const { return from_shipped_; }
  // The file is there but could not be read: the run starts from the shipped
  // settings and can never save. The reason is a sentence for the user.
  bool ReadFailed() const { return read_failed_; }
  const std::string& ReadFailure() const { return unreadable_; }

  bool Has(const std::string& section, const std::string& key) const;
  bool HasSection(const std::string& section) const;
  std::string Read(const std::string& section, const std::string& key) const;
  void Write(const std::string& section, const std::string& key, const std::string& value);
  void Write(const std::string& section, const std::string& key, long value);
  // Removes the key. Status afterwards is 0: a key that is already gone is retired too.
  void Retire(const std::string& section, const std::string& key);
  // Result of the last action: 0 = done.
  int Status() const { return status_; }

  // Replaces the file with the document in one step; the old file stays
  // byte for byte when this fails.
  SaveOutcome Save();

  const IniDocument& Document() const { return document_; }

 private:
  std::string directory_;
  IniDocument document_;
  bool from_shipped_ = false;
  bool read_failed_ = false;
  std::string unreadable_;  // why the file could not be read at start-up
  int status_ = 0;
};

}  // namespace fendrel
