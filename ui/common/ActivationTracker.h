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
//
// A disabled window never runs its routine: a window manager may still give
// it the focus (a click on it), and then, as on Windows, the enabled window
// that it owns takes the focus in its place.
class ActivationTracker : public QObject {
  Q_OBJECT
 public:
  explicit ActivationTracker(QObject* parent = nullptr);
  // `ran_now`: the routine has just run, so the window's coming activation
  // by the window system is not a new one.
  void Register(QWidget* window, std::function<void()> routine, bool ran_now = false);
  void Unregister(QWidget* window);

  // The program gives `window` the focus. Should it hold the focus already,
  // the window system reports no change, so the change counts here.
  void FocusGiven(QWidget* window);

 private:
  void OnFocusWindowChanged();
  void Activated(QWidget* widget);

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
