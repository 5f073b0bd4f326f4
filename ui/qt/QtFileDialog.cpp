/*
 * Runs a modal open dialog set up from DialogTitle, InitialDir, Filter and FileName, and writes
 * the chosen path back to FileName as an absolute path with native separators.
 */
#include "ui/qt/QtFileDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace fendrel::qt {

QString NameFilters(const std::string& filter) {
  const QString text = QString::fromStdString(filter);
  if (!text.contains('|')) return text;
  const QStringList parts = text.split('|');
  QStringList filters;
  // Parts are taken in pairs of name and pattern; a last part without a partner is dropped, so
  // "A|*.a|B" gives "A (*.a)".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    filters << QStringLiteral("%1 (%2)").arg(parts[i], parts[i + 1]);
  }
  return filters.join(QStringLiteral(";;"));
}

void QtFileDialog::ShowOpen() {
  QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(DialogTitle),
                     QString::fromStdString(InitialDir));
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setWindowModality(Qt::ApplicationModal);
  if (!Filter.empty()) dialog.setNameFilter(NameFilters(Filter));
  if (!FileName.empty()) dialog.selectFile(QString::fromStdString(FileName));
  // Cancelling leaves FileName as it was, so a caller cannot tell that from choosing the same file
  // again.
  if (dialog.exec() != QDialog::Accepted) return;

  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return;
  const QString absolute = QFileInfo(chosen.first()).absoluteFilePath();
  FileName = QDir::toNativeSeparators(absolute).toStdString();
}

}  // namespace fendrel::qt
