#pragma once

#include <functional>
#include <string>
#include <vector>

namespace fendrel::ui {

class DropList;

// A sorted drop-down list whose selection handler runs at once for every
// selection, the user's and the program's alike: Select() calls it before it
// returns, also when the line was selected already. Filling selects nothing
// and runs nothing.
class SelectionList {
 public:
  explicit SelectionList(DropList& list);

  void SetHandler(std::function<void()> handler) { handler_ = std::move(handler); }

  void Clear();
  void Fill(const std::vector<std::string>& lines);
  // An index outside the list selects nothing and runs nothing.
  void Select(int index);
  // Selects the last line equal to `text`; false, with nothing run, when none is.
  bool SelectText(const std::string& text);

  int Count() const;
  // Empty when no line is selected.
  std::string SelectedText() const;
  std::vector<std::string> Lines() const;

 private:
  void RunHandler();

  DropList& list_;
  std::function<void()> handler_;
};

}  // namespace fendrel::ui
