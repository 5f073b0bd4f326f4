/*
 * Keeps the entries in a fixed array and edits them by number, with EngineCount marking how far
 * the used slots reach. Lookups and lists walk 1..EngineCount through Entry, while edits go
 * through Slot. Appending and deleting move CurrentEngine along with the count, so both must
 * change together.
 */
#include "store/EngineCatalogue.h"

namespace fendrel {

const EngineEntry& EngineCatalogue::Entry(int n) const {
  static const EngineEntry kEmpty;
  if (n < 1 || n > kCapacity) return kEmpty;
  return slots_[static_cast<std::size_t>(n)];
}

// Unlike Entry, this throws std::out_of_range for a number outside the array.
EngineEntry& EngineCatalogue::Slot(int n) { return slots_.at(static_cast<std::size_t>(n)); }

int EngineCatalogue::FindEntry(const std::string& name, const std::string& category,
                               int number) const {
  for (int n = 1; n <= EngineCount; ++n) {
    const EngineEntry& entry = Entry(n);
    // The loop runs on after a match, so the last of several equal entries wins; without a match
    // the caller's number comes back.
    if (entry.name == name && entry.category == category) number = n;
  }
  return number;
}

std::vector<std::string> EngineCatalogue::ListCategories() const {
  std::vector<std::string> categories;
  for (int n = 1; n <= EngineCount; ++n) {
    const std::string& category = Entry(n).category;
    if (category.empty()) continue;
    bool seen = false;
    for (const std::string& listed : categories) seen = seen || listed == category;
    if (!seen) categories.push_back(category);
  }
  return categories;
}

std::vector<std::string> EngineCatalogue::ListEngines(const std::string& category) const {
  std::vector<std::string> names;
  for (int n = 1; n <= EngineCount; ++n) {
    if (Entry(n).category == category) names.push_back(Entry(n).name);
  }
  return names;
}

bool EngineCatalogue::AppendEntry(const EngineEntry& fields) {
  if (IsFull()) return false;
  ++EngineCount;
  Slot(EngineCount) = fields;
  CurrentEngine = EngineCount;
  return true;
}

bool EngineCatalogue::UpdateEntry(int n, const EngineEntry& fields) {
  if (!IsEntry(n)) return false;
  Slot(n) = fields;
  return true;
}

bool EngineCatalogue::DeleteEntry() {
  const int c = CurrentEngine;
  if (!IsEntry(c)) return false;
  // With 5 entries and number 2 deleted, 3..5 move down to 2..4, slot 5 gets the marker, and
  // CurrentEngine and EngineCount both become 4.
  for (int i = c; i < EngineCount; ++i) Slot(i) = Slot(i + 1);
  EngineEntry& freed = Slot(EngineCount);
  freed = {kRemovedMarker, kRemovedMarker, kRemovedMarker, kRemovedMarker,
           kRemovedMarker, kRemovedMarker, kRemovedMarker};
  CurrentEngine = EngineCount - 1;
  --EngineCount;
  return true;
}

void EngineCatalogue::Clear() {
  slots_.fill(EngineEntry{});
  EngineCount = LoadedCount = CurrentEngine = 0;
  StartupEngine.clear();
}

}  // namespace fendrel
