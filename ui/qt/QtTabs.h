#pragma once

#include <QRect>
#include <QWidget>
#include <utility>
#include <vector>

#include "ui/qt/QtControl.h"

class QTabWidget;

namespace fendrel::qt {

// A page of a tab control whose controls are placed relative to the tab
// control's own corner, tab row included, as the window was designed.
class TabPage : public QWidget {
 public:
  explicit TabPage(QWidget* tab_control);

  // Places child at rect (pixels, relative to the tab control).
  void Place(QWidget* child, const QRect& rect);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Relayout();

  QWidget* tab_control_;
  std::vector<std::pair<QWidget*, QRect>> placed_;
};

class QtTabs : public QtControl, public ui::Tabs {
 public:
  QtTabs(QTabWidget* tabs, const std::vector<std::string>& captions);

  int Current() const override;
  void SetCurrent(int page) override;

  // Null for a page the control does not have.
  TabPage* Page(int page) const;

 private:
  QTabWidget* tabs_;
  std::vector<TabPage*> pages_;
};

}  // namespace fendrel::qt
