#include "ui/qt/TextOrder.h"

#include <QCollator>
#include <QLocale>
#include <QString>

namespace fendrel::qt {

int CollatedOrder(const std::string& a, const std::string& b) {
  // One collator for the run: building one loads the locale's rules.
  static const QCollator collator = [] {
    QLocale locale;
    // The C locale orders by code point, which puts every accented letter
    // after "z": a desktop without a language setting gets English order.
    if (locale.language() == QLocale::C) locale = QLocale(QLocale::English);
    QCollator c(locale);
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
  }();
  const QString x = QString::fromStdString(a);
  const QString y = QString::fromStdString(b);
  const int order = collator.compare(x, y);
  if (order != 0) return order < 0 ? -1 : 1;
  // Code points put "A" before "a".
  const int cased = QString::compare(x, y, Qt::CaseSensitive);
  return cased < 0 ? -1 : (cased > 0 ? 1 : 0);
}

}  // namespace fendrel::qt
