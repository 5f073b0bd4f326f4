/*
 * Moves the engine catalogue between memory and the settings store, where engine n has the section
 * named by its number. Loading sets the count first and then reads one key at a time across all
 * entries; saving writes entry by entry and retires the sections beyond the current count. Logo
 * paths are expanded on loading and converted to their stored form on saving. SaveCatalogue writes
 * neither the total nor the startup engine.
 */
#include "store/CatalogueFile.h"

#include <algorithm>
#include <array>

#include "store/EngineCatalogue.h"
#include "store/IniDocument.h"
#include "store/LogoPath.h"
#include "store/NumberText.h"
#include "store/ProfileStore.h"
#include "store/ShippedSettings.h"

namespace fendrel {
namespace {

using Field = std::string EngineEntry::*;

std::string SectionOf(int n) { return std::to_string(n); }

// A count the file cannot be trusted with is clamped to what the catalogue
// holds. Without a number, the entries are those present from [1] on, so
// nothing the file holds is overwritten at exit.
int ReadCount(const ProfileStore& store) {
  const auto number = ParseNumber(store.Read("engines", "total"));
  // A total of -3 becomes 0, and one above the capacity becomes the capacity.
  if (number) return static_cast<int>(std::clamp<long>(*number, 0, EngineCatalogue::kCapacity));
  // Counting stops at the first gap: with sections 1, 2 and 4 the result is 2.
  int count = 0;
  while (count < EngineCatalogue::kCapacity && store.HasSection(SectionOf(count + 1))) ++count;
  return count;
}

// Reads one key for every entry into the member that field points to. EngineCount must already be
// set, as it bounds the loop.
void ReadField(const ProfileStore& store, EngineCatalogue& catalogue, const char* key,
               Field field) {
  for (int n = 1; n <= catalogue.EngineCount; ++n) {
    catalogue.Slot(n).*field = store.Read(SectionOf(n), key);
  }
}

}  // namespace

void LoadCatalogue(const ProfileStore& store, EngineCatalogue& catalogue,
                   const std::string& program_dir) {
  catalogue.Clear();
  catalogue.EngineCount = ReadCount(store);
  ReadField(store, catalogue, "name", &EngineEntry::name);
  ReadField(store, catalogue, "cat", &EngineEntry::category);
  ReadField(store, catalogue, "pic", &EngineEntry::logo);
  for (int n = 1; n <= catalogue.EngineCount; ++n) {
    EngineEntry& entry = catalogue.Slot(n);
    // Has to follow the reading of "pic", which fills the field it expands.
    entry.logo = ExpandLogoPath(program_dir, entry.logo);
  }
  // The shipped value stands in only when the key is absent; a key that is present is taken as it
  // reads.
  catalogue.StartupEngine = store.Has("engines", "startup")
                                ? store.Read("engines", "startup")
                                : ShippedSettings().Get("engines", "startup");
  ReadField(store, catalogue, "home", &EngineEntry::home);
  ReadField(store, catalogue, "adv", &EngineEntry::advanced);
  ReadField(store, catalogue, "pre", &EngineEntry::prefix);
  ReadField(store, catalogue, "suf", &EngineEntry::suffix);
}

void SaveEntry(ProfileStore& store, const EngineCatalogue& catalogue, int n) {
  const EngineEntry& entry = catalogue.Entry(n);
  const std::string section = SectionOf(n);
  store.Write(section, "name", entry.name);
  store.Write(section, "cat", entry.category);
  store.Write(section, "home", entry.home);
  store.Write(section, "adv", entry.advanced);
  store.Write(section, "pre", entry.prefix);
  store.Write(section, "suf", entry.suffix);
  store.Write(section, "pic", StoredLogoPath(store.Directory(), entry.logo));
}

void RetireEntry(ProfileStore& store, int n) {
  // The name goes last, so a run that stops earlier leaves it in place. The status is checked
  // before each key, and the first nonzero one ends the work.
  static constexpr std::array<const char*, 7> kKeys = {"suf", "pre", "adv", "home",
                                                       "pic", "cat", "name"};
  const std::string section = SectionOf(n);
  for (const char* key : kKeys) {
    if (store.Status() != 0) return;
    store.Retire(section, key);
  }
}

CatalogueSaveReport SaveCatalogue(ProfileStore& store, EngineCatalogue& catalogue) {
  CatalogueSaveReport report;
  if (catalogue.EngineCount >= EngineCatalogue::kCapacity) {
    report.cut_to_capacity = true;
    catalogue.EngineCount = EngineCatalogue::kCapacity;
  }
  for (int n = 1; n <= catalogue.EngineCount; ++n) SaveEntry(store, catalogue, n);
  // With 5 entries loaded and 3 left, sections 4 and 5 are retired. When the catalogue has grown
  // or kept its size, the loop does not run.
  for (int n = catalogue.EngineCount + 1; n <= catalogue.LoadedCount; ++n) {
    RetireEntry(store, n);
  }
  return report;
}

}  // namespace fendrel
