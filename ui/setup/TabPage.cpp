#include "ui/setup/TabPage.h"

namespace fendrel {

TabPage::TabPage(QWidget* tab_control) : tab_control_(tab_control) {}

void TabPage::Place(QWidget* child, const QRect& rect) {
  placed_.emplace_back(child, rect);
  Relayout();
}

void TabPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Relayout();
}

void TabPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Relayout();
}

void TabPage::Relayout() {
  // Before the tab control has laid out its pages the page sits at its own
  // origin; the offset is then corrected at the first resize.
  const QPoint offset = tab_control_->isAncestorOf(this) ? mapTo(tab_control_, QPoint()) : QPoint();
  for (auto& [child, rect] : placed_) child->setGeometry(rect.translated(-offset));
}

}  // namespace fendrel
