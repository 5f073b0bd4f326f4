#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <string>

class QWidget;

namespace fendrel::qt {

// Watches the pointer over one window and reports the name of the control
// under it whenever that changes: the nearest widget, itself or an ancestor,
// whose object name is one of the window's declared controls (frames, images
// and disabled controls included). Anything else is reported as the
// window's own name.
class HoverTip : public QObject {
 public:
  using Report = std::function<void(const std::string& control_name)>;

  HoverTip(QWidget* window, QSet<QString> control_names);

  void OnReport(Report report) { report_ = std::move(report); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Watch(QWidget* widget);
  void ReportAt(const QPoint& global_pos);

  QWidget* window_;
  QSet<QString> names_;
  QString last_;
  Report report_;
};

}  // namespace fendrel::qt
