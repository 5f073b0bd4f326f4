#pragma once

#include <string>

namespace fendrel {

class EngineCatalogue;
class ProfileStore;

// What saving the catalogue did that the user is to be told.
struct CatalogueSaveReport {
  // The catalogue was full: only its first kCapacity entries are saved.
  bool cut_to_capacity = false;
};

// The [engines] section and the numbered entry sections.
void LoadCatalogue(const ProfileStore& store, EngineCatalogue& catalogue,
                   const std::string& program_dir);
CatalogueSaveReport SaveCatalogue(ProfileStore& store, EngineCatalogue& catalogue);
void SaveEntry(ProfileStore& store, const EngineCatalogue& catalogue, int n);
// Retired keys are removed; the status is checked before each, as the store reports it.
void RetireEntry(ProfileStore& store, int n);

}  // namespace fendrel
