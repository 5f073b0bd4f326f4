#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/qt/QtControl.h"

class QComboBox;

namespace fendrel::qt {

// A drop-down list that puts each line where the user's locale sorts it.
class QtDropList : public QtControl, public ui::DropList {
 public:
  explicit QtDropList(QComboBox* combo);

  void Clear() override;
  void Add(const std::string& line) override;
  void AddLines(const std::vector<std::string>& lines) override;
  int Count() const override;
  std::string Line(int index) const override;
  int Current() const override;
  void SetCurrent(int index) override;
  void OnUserChoice(std::function<void()> handler) override { on_choice_ = std::move(handler); }

 private:
  QComboBox* combo_;
  std::function<void()> on_choice_;
};

}  // namespace fendrel::qt
