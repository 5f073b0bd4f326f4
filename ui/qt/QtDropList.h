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
  int Count() const override;
  std::string Line(int index) const override;
  int Current() const override;
  void SetCurrent(int index) override;
  void OnUserChoice(std::function<void()> handler) override { on_choice_ = std::move(handler); }

 private:
  QComboBox* combo_;
  std::function<void()> on_choice_;
};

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
