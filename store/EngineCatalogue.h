#pragma once

#include <array>
#include <string>
#include <vector>

#include "store/EngineEntry.h"

namespace fendrel {

// Entries numbered 1..EngineCount without gaps; slot 0 is never an entry.
class EngineCatalogue {
 public:
  static constexpr int kCapacity = 100;

  int EngineCount = 0;
  int LoadedCount = 0;
  std::string StartupEngine;  // text: the start-up box accepts anything typed
  int CurrentEngine = 0;

  // Field read: any number 0..100; numbers outside read as an empty entry.
  const EngineEntry& Entry(int n) const;
  EngineEntry& Slot(int n);  // 1..100; used by loading

  bool IsEntry(int n) const { return n >= 1 && n <= EngineCount; }
  bool IsFull() const { return EngineCount >= kCapacity; }

  int FindEntry(const std::string& name, const std::string& category, int number) const;
  std::vector<std::string> ListCategories() const;
  std::vector<std::string> ListEngines(const std::string& category) const;

  // Refuses (returns false, nothing changed) when the catalogue is full.
  bool AppendEntry(const EngineEntry& fields);
  // Refuses when n names no entry.
  bool UpdateEntry(int n, const EngineEntry& fields);
  // Deletes CurrentEngine; refuses when it names no entry.
  bool DeleteEntry();

  void Clear();

 private:
  std::array<EngineEntry, kCapacity + 1> slots_{};
};

}  // namespace fendrel
