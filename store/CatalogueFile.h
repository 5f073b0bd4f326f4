#pragma once

#include <string>

namespace fendrel {

class EngineCatalogue;
class ProfileStore;
class UserPrompt;

// The [engines] section and the numbered entry sections.
void LoadCatalogue(const ProfileStore& store, EngineCatalogue& catalogue,
                   const std::string& program_dir);
void SaveCatalogue(ProfileStore& store, EngineCatalogue& catalogue, UserPrompt& prompt);
void SaveEntry(ProfileStore& store, const EngineCatalogue& catalogue, int n);
// Retired keys are removed; the status is checked before each, as the store reports it.
void RetireEntry(ProfileStore& store, int n);

}  // namespace fendrel
