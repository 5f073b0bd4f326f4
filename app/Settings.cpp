/*
 * Carries the settings between the profile store and the shared ProgramRecord. LoadSettings sets
 * the store's directory before the first read, then passes the general values through helpers that
 * fall back to the shipped settings, and derives the current engine once the catalogue is in.
 * SaveSettings runs the other way: it first brings the record up to date from SetupControls and
 * the window edges, writes to the store, and ends with one Save.
 */
#include "app/Settings.h"

#include "app/ProgramRecord.h"
#include "app/UserPrompt.h"
#include "store/CatalogueFile.h"
#include "store/NumberText.h"
#include "store/SearchHistory.h"
#include "store/ShippedSettings.h"

namespace fendrel {
namespace {

// A value the file lacks, or holds as something other than the expected kind,
// is taken from the settings that ship with the program.
std::string TextOrShipped(const ProfileStore& store, const char* section, const char* key) {
  std::string value = store.Read(section, key);
  return value.empty() ? ShippedSettings().Get(section, key) : value;
}

long NumberOrShipped(const ProfileStore& store, const char* section, const char* key) {
  if (auto number = ParseNumber(store.Read(section, key))) return *number;
  return ParseNumber(ShippedSettings().Get(section, key)).value_or(0);
}

int SwitchOrShipped(const ProfileStore& store, const char* section, const char* key) {
  const auto number = ParseNumber(store.Read(section, key));
  // A 2 in the file counts as unusable, just like text, and gives way to the shipped value; a
  // shipped value other than 1 becomes 0.
  if (number && (*number == 0 || *number == 1)) return static_cast<int>(*number);
  return ParseNumber(ShippedSettings().Get(section, key)).value_or(0) == 1 ? 1 : 0;
}

int EntryNumber(const std::string& text) {
  const auto number = ParseNumber(text);
  // The range is checked as a long, before the cast to int can narrow it. The upper bound is the
  // catalogue's capacity, not its entry count.
  if (!number || *number < 0 || *number > EngineCatalogue::kCapacity) return 0;
  return static_cast<int>(*number);
}

}  // namespace

int RecordSetupControls::OntopState() { return record_.AlwaysOnTop == 1 ? 1 : 0; }

std::string RecordSetupControls::StartupText() { return record_.Catalogue.StartupEngine; }

void LoadSettings(ProgramRecord& record) {
  ProfileStore& store = record.Profile;
  store.SetDirectory(record.ProgramDir);
  record.HelpBarsOn = SwitchOrShipped(store, "general", "statusbar");
  record.AlwaysOnTop = SwitchOrShipped(store, "general", "ontop");
  record.BrowserChoice = TextOrShipped(store, "general", "browser");
  record.WindowLeft = NumberOrShipped(store, "general", "left");
  record.WindowTop = NumberOrShipped(store, "general", "top");
  LoadHistory(store, record.History);
  LoadCatalogue(store, record.Catalogue, record.ProgramDir);
  // Both lines depend on LoadCatalogue having filled the catalogue.
  record.Catalogue.LoadedCount = record.Catalogue.EngineCount;
  record.Catalogue.CurrentEngine = EntryNumber(record.Catalogue.StartupEngine);
}

SaveOutcome SaveSettings(ProgramRecord& record, SetupControls& setup, WindowEdgesTwips edges,
                         UserPrompt& prompt) {
  ProfileStore& store = record.Profile;
  store.Write("general", "statusbar", record.HelpBarsOn);
  record.AlwaysOnTop = setup.OntopState() == 1 ? 1 : 0;
  store.Write("general", "ontop", record.AlwaysOnTop);
  SaveHistory(store, record.History);
  store.Write("general", "browser", record.BrowserChoice);
  record.Catalogue.StartupEngine = setup.StartupText();
  store.Write("engines", "startup", record.Catalogue.StartupEngine);
  store.Write("engines", "total", record.Catalogue.EngineCount);
  record.WindowLeft = edges.left;
  record.WindowTop = edges.top;
  store.Write("general", "left", record.WindowLeft);
  store.Write("general", "top", record.WindowTop);
  // The message comes before Save, so the file is replaced only after it is answered, and the
  // answer does not stop the save.
  if (SaveCatalogue(store, record.Catalogue).cut_to_capacity) {
    prompt.Show("Only the first 100 entries\rwill be saved!", kAppTitle, UserPrompt::Buttons::Ok,
                UserPrompt::Icon::None);
  }
  // The record already holds the new values here, even when the outcome is a failure.
  return store.Save();
}

}  // namespace fendrel
