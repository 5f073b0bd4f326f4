/*
 * Puts a program-side selection and a user's pick on one path: both end in RunHandler(), which
 * does nothing while no handler is set. The DropList holds the lines and the current index, so no
 * copy here can go stale.
 */
#include "ui/controls/SelectionList.h"

#include "ui/controls/Controls.h"

namespace fendrel::ui {

SelectionList::SelectionList(DropList& list) : list_(list) {
  // The callback captures this object, so it must stay in place while the list can report choices.
  list_.OnUserChoice([this] { RunHandler(); });
}

void SelectionList::Clear() { list_.Clear(); }

// Does not call Clear(), so a caller replacing the lines has to do that first.
void SelectionList::Fill(const std::vector<std::string>& lines) {
  list_.AddLines(lines);
  list_.SetCurrent(-1);
}

void SelectionList::Select(int index) {
  if (index < 0 || index >= list_.Count()) return;
  list_.SetCurrent(index);
  RunHandler();
}

bool SelectionList::SelectText(const std::string& text) {
  for (int i = list_.Count() - 1; i >= 0; --i) {
    if (list_.Line(i) == text) {
      Select(i);
      return true;
    }
  }
  return false;
}

int SelectionList::Count() const { return list_.Count(); }

std::string SelectionList::SelectedText() const {
  const int index = list_.Current();
  return index < 0 ? std::string() : list_.Line(index);
}

std::vector<std::string> SelectionList::Lines() const {
  std::vector<std::string> lines;
  for (int i = 0; i < list_.Count(); ++i) lines.push_back(list_.Line(i));
  return lines;
}

void SelectionList::RunHandler() {
  if (handler_) handler_();
}

}  // namespace fendrel::ui
