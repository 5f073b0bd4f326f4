/*
 * Gathers the controls to be sent to the back in one shared list and moves them later in one go.
 * ApplyStacking empties the list before it works, drops handles that name no window any more, then
 * takes the rest parent by parent.
 */
#include "ui/win32/Stacking.h"

#include <algorithm>
#include <vector>

namespace fendrel::ui::win32 {

namespace {

std::vector<HWND>& Pending() {
  static std::vector<HWND> pending;
  return pending;
}

// Whether `sent`, in that order, are the last of their siblings.
bool AtTheBack(const std::vector<HWND>& sent) {
  HWND at = GetWindow(sent.front(), GW_HWNDLAST);
  for (auto each = sent.rbegin(); each != sent.rend(); ++each) {
    if (at != *each) return false;
    at = GetWindow(at, GW_HWNDPREV);
  }
  return true;
}

}  // namespace

void SendToBackSoon(HWND control) {
  std::vector<HWND>& pending = Pending();
  // A control sent twice keeps its latest turn only: A, B, A leaves B, A.
  pending.erase(std::remove(pending.begin(), pending.end(), control), pending.end());
  pending.push_back(control);
}

void ApplyStacking() {
  if (Pending().empty()) return;
  std::vector<HWND> due;
  due.swap(Pending());
  due.erase(std::remove_if(due.begin(), due.end(), [](HWND each) { return !IsWindow(each); }),
            due.end());
  while (!due.empty()) {
    HWND parent = GetParent(due.front());
    std::vector<HWND> siblings;
    std::vector<HWND> others;
    for (HWND each : due) (GetParent(each) == parent ? siblings : others).push_back(each);
    if (!AtTheBack(siblings)) {
      // Each goes below the one before it, so the last one sent ends at the very bottom.
      for (HWND each : siblings) {
        SetWindowPos(each, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      }
    }
    due.swap(others);
  }
}

}  // namespace fendrel::ui::win32
