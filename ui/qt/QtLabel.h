/*
 * Adapts a QLabel to the ui::Label interface, keeping a typed pointer beside the base class's
 * plain widget pointer.
 */
#pragma once

#include <string>

#include "ui/qt/QtControl.h"

class QLabel;

namespace fendrel::qt {

class QtLabel : public QtControl, public ui::Label {
 public:
  explicit QtLabel(QLabel* label);
  std::string Text() const override;
  void SetText(const std::string& text) override;

 private:
  QLabel* label_;
};

}  // namespace fendrel::qt
