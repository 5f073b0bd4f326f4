#include "ui/setup/TabPage.h"

#include <QLabel>
#include <algorithm>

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
  for (auto& [child, rect] : placed_) {
    QRect place = rect.translated(-offset);
    // A stand-in font may be wider than the designed one: captions keep their text.
    if (const auto* label = qobject_cast<QLabel*>(child); label && !label->wordWrap()) {
      place.setWidth(std::max(place.width(), label->sizeHint().width()));
    }
    child->setGeometry(place);
  }
}

}  // namespace fendrel
