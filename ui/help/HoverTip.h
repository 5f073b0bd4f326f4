#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <functional>

#include "ui/help/HelpTables.h"

namespace fendrel {

// Watches the pointer over one window and reports the name of the control
// under it: the nearest widget, itself or an ancestor, whose object name is
// one of the window's declared controls (frames, images and disabled controls
// included). Anything else is reported as the window's own name.
class HoverTip : public QObject {
  Q_OBJECT
 public:
  HoverTip(QWidget* window, QSet<QString> control_names);

 signals:
  void SetCaption(const QString& control_name);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Watch(QWidget* widget);
  void ReportAt(const QPoint& global_pos);

  QWidget* window_;
  QSet<QString> names_;
  QString last_;
};

// A window's help bar: its label shows the table's text for each report.
class HelpBar : public QObject {
  Q_OBJECT
 public:
  HelpBar(QLabel* label, HoverTip* tip, const HelpTable& table);

 private:
  QPointer<QLabel> label_;
  const HelpTable& table_;
};

}  // namespace fendrel
