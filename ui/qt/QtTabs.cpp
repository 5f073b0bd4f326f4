#include "ui/qt/QtTabs.h"

#include <QTabWidget>

namespace fendrel::qt {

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

QtTabs::QtTabs(QTabWidget* tabs, const std::vector<std::string>& captions)
    : QtControl(tabs), tabs_(tabs) {
  for (const std::string& caption : captions) {
    auto* page = new TabPage(tabs_);
    tabs_->addTab(page, QString::fromStdString(caption));
    pages_.push_back(page);
  }
}

int QtTabs::Current() const { return tabs_->currentIndex(); }

void QtTabs::SetCurrent(int page) { tabs_->setCurrentIndex(page); }

TabPage* QtTabs::Page(int page) const {
  return page >= 0 && page < static_cast<int>(pages_.size()) ? pages_[page] : nullptr;
}

}  // namespace fendrel::qt
