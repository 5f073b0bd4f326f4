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
void RetireEntry(ProfileStore& store, const EngineCatalogue& catalogue, int n);

}  // namespace fendrel
