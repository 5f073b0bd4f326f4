/*
 * Keeps the recent keywords in memory and moves them to and from the keys 1 to kLimit of the
 * [history] section. Position in the list is the key number less one.
 */
#include "store/SearchHistory.h"

#include <algorithm>

#include "store/ProfileStore.h"

namespace fendrel {

void SearchHistory::RememberKeyword(const std::string& text) {
  if (text.empty()) return;
  // A text already listed keeps its place.
  if (std::find(items_.begin(), items_.end(), text) != items_.end()) return;
  items_.insert(items_.begin(), text);
  // The new text went in front, so the oldest one drops off.
  if (items_.size() > kLimit) items_.resize(kLimit);
}

void SearchHistory::ClearHistory() { items_.clear(); }

void SearchHistory::Assign(std::vector<std::string> items) {
  items_ = std::move(items);
  if (items_.size() > kLimit) items_.resize(kLimit);
}

void LoadHistory(const ProfileStore& store, SearchHistory& history) {
  // Empty keys are skipped, so a hand-edited section with gaps closes up in key order.
  std::vector<std::string> items;
  for (std::size_t k = 1; k <= SearchHistory::kLimit; ++k) {
    std::string value = store.Read("history", std::to_string(k));
    if (!value.empty()) items.push_back(std::move(value));
  }
  history.Assign(std::move(items));
}

void SaveHistory(ProfileStore& store, const SearchHistory& history) {
  const auto& items = history.Items();
  for (std::size_t k = 1; k <= SearchHistory::kLimit; ++k) {
    // Unused keys are written empty; otherwise texts from a longer, earlier list would return.
    store.Write("history", std::to_string(k), k <= items.size() ? items[k - 1] : std::string());
  }
}

}  // namespace fendrel
