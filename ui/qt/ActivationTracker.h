#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

namespace fendrel {

// Runs a window's activation routine when the window system makes it the
// program's active window after another registered window of the program was
// active, and the first time it is activated at all. Switching to or from
// other applications, and message boxes or file dialogs of the program, do
// not count.
class ActivationTracker : public QObject {
  Q_OBJECT
 public:
  explicit ActivationTracker(QObject* parent = nullptr);
  void Register(QWidget* window, std::function<void()> routine);
  void Unregister(QWidget* window);

 private:
  void OnFocusWindowChanged();

  struct Entry {
    QPointer<QWidget> window;
    std::function<void()> routine;
    bool activated_once = false;
  };
  std::vector<Entry> entries_;
  QPointer<QWidget> last_active_;
  bool seen_any_ = false;
};

}  // namespace fendrel
