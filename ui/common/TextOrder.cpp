#include "ui/common/TextOrder.h"

#include <QCollator>
#include <QLocale>

namespace fendrel {

namespace {

const QCollator& Collator() {
  static const QCollator collator = [] {
    QLocale locale;
    // The C locale orders by code point, which puts every accented letter
    // after "z": a desktop without a language setting gets English order.
    if (locale.language() == QLocale::C) locale = QLocale(QLocale::English);
    QCollator made(locale);
    made.setCaseSensitivity(Qt::CaseInsensitive);
    return made;
  }();
  return collator;
}

}  // namespace

int CompareTexts(const QString& a, const QString& b) {
  const int order = Collator().compare(a, b);
  if (order != 0) return order < 0 ? -1 : 1;
  // Code points put "A" before "a" and "Ä" before "ä".
  const int exact = QString::compare(a, b, Qt::CaseSensitive);
  return exact < 0 ? -1 : (exact > 0 ? 1 : 0);
}

}  // namespace fendrel
