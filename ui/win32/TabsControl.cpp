/*
 * Keeps a tab control and its pages in step. The pages are siblings of the tab control, not its
 * children, so showing, hiding and enabling have to be passed on to them by hand. A user's choice
 * arrives in Notify and a program's in SetCurrent, and both end in ShowCurrentPage.
 */
#include "ui/win32/TabsControl.h"

#include <memory>

#include "platform/win32/WideText.h"

namespace fendrel::ui::win32 {

std::unique_ptr<TabsControl> TabsControl::Create(const ControlSite& site) {
  HWND window = CreateControlWindow(site, WC_TABCONTROLW, WS_TABSTOP, 0, "");
  if (window == nullptr) return nullptr;
  const std::vector<std::string>& captions = site.layout->items;
  for (std::size_t i = 0; i < captions.size(); ++i) {
    // TCITEMW takes a pointer to writable text, hence the copy that is not const; it has to last
    // until the message returns.
    std::wstring caption = platform::win32::Widen(captions[i]);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = caption.data();
    SendMessageW(window, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
  }
  // A negative described page selects the first tab.
  SendMessageW(window, TCM_SETCURSEL,
               static_cast<WPARAM>(site.layout->current < 0 ? 0 : site.layout->current), 0);
  return std::unique_ptr<TabsControl>(new TabsControl(window));
}

int TabsControl::Current() const {
  return static_cast<int>(SendMessageW(window_, TCM_GETCURSEL, 0, 0));
}

// TCM_SETCURSEL sends no TCN_SELCHANGE, so the pages are switched here.
void TabsControl::SetCurrent(int page) {
  SendMessageW(window_, TCM_SETCURSEL, static_cast<WPARAM>(page), 0);
  ShowCurrentPage();
}

void TabsControl::SetVisible(bool visible) {
  // The tab control changes first, since ShowCurrentPage does nothing while it is hidden.
  WindowControl::SetVisible(visible);
  if (visible) {
    ShowCurrentPage();
  } else {
    for (HWND page : pages_) ShowWindow(page, SW_HIDE);
  }
}

void TabsControl::SetEnabled(bool enabled) {
  WindowControl::SetEnabled(enabled);
  for (HWND page : pages_) EnableWindow(page, enabled ? TRUE : FALSE);
}

bool TabsControl::Notify(NMHDR& header, LRESULT& /*result*/) {
  if (header.code != TCN_SELCHANGE) return false;
  ShowCurrentPage();
  return true;
}

RECT TabsControl::DisplayArea() const {
  RECT area{};
  GetClientRect(window_, &area);
  // FALSE turns the window's rectangle into the area left below the tabs.
  SendMessageW(window_, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
  return area;
}

// The order of the calls is the page number: the first page added belongs to tab 0.
void TabsControl::AddPage(HWND page) {
  pages_.push_back(page);
  ShowCurrentPage();
}

void TabsControl::ShowCurrentPage() {
  if (!IsVisible()) return;
  const int current = Current();
  // The new page shows before the old one hides, so nothing behind flickers through.
  if (current >= 0 && current < PageCount()) {
    HWND page = pages_[static_cast<std::size_t>(current)];
    // Raising the page puts it above the tab control it overlaps.
    SetWindowPos(page, HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  }
  for (int i = 0; i < PageCount(); ++i) {
    if (i != current) ShowWindow(pages_[static_cast<std::size_t>(i)], SW_HIDE);
  }
}

}  // namespace fendrel::ui::win32
