#include "ui/qt/TextOrder.h"

#include <QCollator>
#include <QLocale>
#include <QString>
#include <algorithm>

namespace fendrel::qt {

namespace {

QLocale SortingLocale() {
  QLocale locale;
  // The C locale orders by code point, which puts every accented letter
  // after "z": a desktop without a language setting gets English order.
  if (locale.language() == QLocale::C) locale = QLocale(QLocale::English);
  return locale;
}

// Built when a text first needs it: building one loads the locale's rules,
// about 2 MB, which lists of plain names never need.
const QCollator& Collator() {
  static const QCollator collator = [] {
    QCollator c(SortingLocale());
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
  }();
  return collator;
}

int Sign(int value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool IsPlainText(const std::string& text) {
  for (const char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                       (c >= '0' && c <= '9') || c == ' ';
    if (!plain) return false;
  }
  return true;
}

// Languages whose collation leaves ASCII letters, digits and the blank in
// the order of their code points (the tests hold each against its collator).
// Others move some: Estonian puts "z" after "s", Lithuanian "y" beside "i",
// Danish reads "aa" as one letter after "z", Czech "ch" after "h".
bool KeepsPlainOrder(const QLocale& locale) {
  switch (locale.language()) {
    case QLocale::English:
    case QLocale::German:
    case QLocale::French:
    case QLocale::Italian:
    case QLocale::Spanish:
    case QLocale::Portuguese:
    case QLocale::Dutch:
      return true;
    default:
      return false;
  }
}

int PlainOrder(const std::string& a, const std::string& b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (Lower(a[i]) != Lower(b[i])) return Lower(a[i]) < Lower(b[i]) ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  // Code points put "A" before "a".
  return Sign(a.compare(b));
}

int CollatedOrder(const std::string& a, const std::string& b) {
  static const bool plain_order = KeepsPlainOrder(SortingLocale());
  if (plain_order && IsPlainText(a) && IsPlainText(b)) return PlainOrder(a, b);
  const QString x = QString::fromStdString(a);
  const QString y = QString::fromStdString(b);
  const int order = Collator().compare(x, y);
  if (order != 0) return Sign(order);
  // Code points put "A" before "a".
  return Sign(QString::compare(x, y, Qt::CaseSensitive));
}

}  // namespace fendrel::qt
