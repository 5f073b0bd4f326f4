#pragma once

#include <vector>

#include "ui/win32/ChildControl.h"
#include "ui/win32/ControlSite.h"

namespace fendrel::ui::win32 {

// A row of tabs over pages. The pages are containers beside the tab control,
// laid over its display area; the one of the current tab shows.
class TabsControl : public WindowControl<Tabs> {
 public:
  static std::unique_ptr<TabsControl> Create(const ControlSite& site);

  int Current() const override;
  void SetCurrent(int page) override;
  // The pages go and come with the tabs.
  void SetVisible(bool visible) override;
  void SetEnabled(bool enabled) override;

  bool Notify(NMHDR& header, LRESULT& result) override;

  // The display area in the tab control's own coordinates: a page's controls,
  // placed from the tab control's corner, are moved by its corner.
  RECT DisplayArea() const;
  void AddPage(HWND page);
  int PageCount() const { return static_cast<int>(pages_.size()); }

 private:
  using WindowControl::WindowControl;
  void ShowCurrentPage();

  std::vector<HWND> pages_;
};

}  // namespace fendrel::ui::win32
