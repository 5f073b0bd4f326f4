#pragma once

#include <QPointer>
#include <QWidget>

namespace fendrel::qt {

// A line in the control's own text colour around the control while it has
// the keyboard focus: the toolkit's focus frame, in the selection colour,
// cannot be seen on the black lists and keyword box. It lies over the control
// and lets every mouse event through.
class FocusOutline : public QWidget {
  Q_OBJECT
 public:
  explicit FocusOutline(QWidget* control);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Follow();

  QPointer<QWidget> control_;
};

}  // namespace fendrel::qt
