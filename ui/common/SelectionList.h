#pragma once

#include <QComboBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

namespace fendrel {

// A drop-down list whose selection handler runs at once for every selection,
// the user's and the program's alike: Select() calls it before returning,
// also when the line was selected already. Filling a list selects nothing
// and runs nothing.
class SelectionList : public QObject {
  Q_OBJECT
 public:
  enum class Order { AsGiven, Sorted };

  SelectionList(QComboBox* combo, Order order);

  void SetHandler(std::function<void()> handler) { handler_ = std::move(handler); }

  void Clear();
  // Adds the lines (sorted, when the list sorts itself) and selects none.
  void Fill(const std::vector<std::string>& lines);
  // Selects line `index` and runs the handler; an index outside the list
  // selects nothing and runs nothing.
  void Select(int index);
  // Selects the last line equal to `text`; false, with nothing run, when none is.
  bool SelectText(const QString& text);

  int Count() const;
  int SelectedIndex() const;
  // Empty when no line is selected.
  QString SelectedText() const;
  std::string SelectedTextUtf8() const { return SelectedText().toStdString(); }
  QStringList Lines() const;
  QComboBox* Combo() const { return combo_; }

 private:
  void RunHandler();

  QPointer<QComboBox> combo_;
  Order order_;
  std::function<void()> handler_;
};

// Alphabetical order as a sorted list keeps it, by the user's locale: letter
// case does not decide the place unless the texts differ in nothing else.
bool ListOrderLess(const QString& a, const QString& b);

}  // namespace fendrel
