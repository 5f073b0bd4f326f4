#pragma once

#include <QRect>
#include <QWidget>
#include <utility>
#include <vector>

namespace fendrel {

// A page of a tab control whose controls are placed relative to the tab
// control's own corner, tab row included, as the window was designed.
class TabPage : public QWidget {
  Q_OBJECT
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

}  // namespace fendrel
