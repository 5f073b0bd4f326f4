#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace fendrel::platform {

// One running copy of the program per settings file. The first start holds
// the file for as long as its process lives (the system lets go when the
// process ends in any way, a crash included); a later start with the same
// file asks the holder to come forward and ends.
class InstanceClaim {
 public:
  enum class Outcome {
    Held,         // this process holds the file now
    Unavailable,  // nothing to hold it by (e.g. a read-only folder): run as without
    Elsewhere,    // another running process holds it
  };

  virtual ~InstanceClaim() = default;

  // Tries to hold the file; it does not wait for a holder to let go. Once
  // held, `on_call` runs for every later start that calls this process
  // forward, on a thread of the backend's choosing (not necessarily the
  // caller's), until the claim is destroyed. A claim that holds the file
  // already answers Held again.
  virtual Outcome Claim(std::function<void()> on_call) = 0;

  // Asks the process that holds the file to come forward, waiting a moment
  // for one that is still starting to listen. False when none could be told
  // (none listens, or the holder is on its way out).
  virtual bool CallForward() = 0;
};

// The claim on the settings file at `settings_path`, the full path of the
// file the program reads.
std::unique_ptr<InstanceClaim> CreateInstanceClaim(const std::string& settings_path);

// The file's full path as this system tells one file from another: on
// Linux its folder's real path (links and "." or ".." resolved, as far as the
// folder exists); on Windows the full long path, "/" read as "\\" and letter
// case ignored, as the file system ignores it.
std::string NormalizedSettingsPath(const std::string& settings_path);

// The name both backends give the system object of a claim: a fixed prefix
// and the hash of the file's full path as it is spelled after
// NormalizedSettingsPath, in 16 hexadecimal digits.
std::string InstanceName(std::string_view prefix, std::string_view normalized_path);

// FNV-1a, 64 bits: stable across builds and systems, which std::hash is not.
std::uint64_t StableHash(std::string_view bytes);

}  // namespace fendrel::platform
