#pragma once

#include <QComboBox>
#include <QObject>
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

namespace fendrel {

// The keyword box: an edit field whose drop-down list shows the search
// history. The list is only a view of the history; the box never adds to it
// on its own.
class KeywordBox : public QObject {
  Q_OBJECT
 public:
  explicit KeywordBox(QComboBox* combo);

  // Runs once per press of Enter in the box; the key itself goes on as usual.
  void SetEnterHandler(std::function<void()> handler) { on_enter_ = std::move(handler); }

  // Shows `items` as the list; the typed text stays as it is.
  void ShowHistory(const std::vector<std::string>& items);

  std::string Text() const;
  QComboBox* Combo() const { return combo_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QComboBox> combo_;
  std::function<void()> on_enter_;
};

}  // namespace fendrel
