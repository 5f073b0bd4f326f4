#pragma once

#include <string>
#include <vector>

namespace fendrel {

class ProfileStore;

// The keyword box's list: at most five distinct texts, newest first.
class SearchHistory {
 public:
  static constexpr std::size_t kLimit = 5;

  const std::vector<std::string>& Items() const { return items_; }
  void RememberKeyword(const std::string& text);
  void ClearHistory();
  void Assign(std::vector<std::string> items);

 private:
  std::vector<std::string> items_;
};

void LoadHistory(const ProfileStore& store, SearchHistory& history);
void SaveHistory(ProfileStore& store, const SearchHistory& history);

}  // namespace fendrel
