#pragma once

#include <QObject>
#include <functional>

#include "ui/controls/Controls.h"

class QEvent;
class QWidget;

namespace fendrel::qt {

// What every control does, once for every kind: the widget is the Qt
// widget the control was built as, owned by its window.
class QtControl : public virtual ui::Control {
 public:
  explicit QtControl(QWidget* widget) : widget_(widget) {}

  void SetVisible(bool visible) override;
  bool IsVisible() const override;
  void SetEnabled(bool enabled) override;
  bool IsEnabled() const override;
  void Focus() override;
  bool HasFocus() const override;
  void SendToBack() override;

  QWidget* Widget() const { return widget_; }

 private:
  QWidget* widget_;
};

// Frames and panels: containers without behaviour of their own.
class QtContainer : public QtControl {
 public:
  using QtControl::QtControl;
};

// Sees the events of one object before it does; owned by that object.
class EventHook : public QObject {
 public:
  using Filter = std::function<void(QEvent*)>;
  EventHook(QObject* watched, Filter filter);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QObject* watched_;
  Filter filter_;
};

}  // namespace fendrel::qt
