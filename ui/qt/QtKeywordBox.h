#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/qt/QtControl.h"

class QComboBox;

namespace fendrel::qt {

// An edit field whose drop-down list shows the search history. The list is
// only a view: the box never adds to it on its own.
class QtKeywordBox : public QtControl, public ui::KeywordBox {
 public:
  explicit QtKeywordBox(QComboBox* combo);

  std::string Text() const override;
  void SetText(const std::string& text) override;
  void SetItems(const std::vector<std::string>& items) override;
  std::vector<std::string> Items() const override;
  void OnEnter(std::function<void()> handler) override { on_enter_ = std::move(handler); }

 private:
  QComboBox* combo_;
  std::function<void()> on_enter_;
};

}  // namespace fendrel::qt
