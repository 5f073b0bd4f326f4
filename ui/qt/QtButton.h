/*
 * Wraps a toolkit button as a ui::Button with a single click handler; setting another replaces it,
 * and an empty one is skipped.
 */
#pragma once

#include <functional>

#include "ui/qt/QtControl.h"

class QAbstractButton;

namespace fendrel::qt {

class QtButton : public QtControl, public virtual ui::Button {
 public:
  explicit QtButton(QAbstractButton* button);
  void OnClick(std::function<void()> handler) override { on_click_ = std::move(handler); }

 protected:
  QAbstractButton* button_;

 private:
  std::function<void()> on_click_;
};

}  // namespace fendrel::qt
