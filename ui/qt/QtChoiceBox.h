#pragma once

#include <functional>
#include <string>

#include "ui/qt/QtControl.h"

class QComboBox;

namespace fendrel::qt {

// An edit field over a list of choices; typing alone chooses nothing.
class QtChoiceBox : public QtControl, public ui::ChoiceBox {
 public:
  explicit QtChoiceBox(QComboBox* combo);

  void Clear() override;
  void Add(const std::string& line) override;
  int Count() const override;
  std::string Line(int index) const override;
  std::string Text() const override;
  void SetText(const std::string& text) override;
  void OnChoice(std::function<void()> handler) override { on_choice_ = std::move(handler); }

 private:
  QComboBox* combo_;
  bool typing_ended_ = false;
  std::function<void()> on_choice_;
};

}  // namespace fendrel::qt
