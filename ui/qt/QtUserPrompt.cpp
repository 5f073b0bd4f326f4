/*
 * Shows a message in an application-modal Qt box, waits for it, and turns the button pressed into
 * the caller's answer. The text passes through PromptLines first, so line feeds are its only line
 * breaks. The button set is looked at twice: before exec to build the buttons, after it to read
 * the result.
 */
#include "ui/qt/QtUserPrompt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace fendrel::qt {

std::string PromptLines(const std::string& text) {
  std::string lines;
  lines.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      lines += '\n';
      // Swallows the line feed of a pair, so "a\r\nb" becomes "a\nb" with one break, while "\r\r"
      // still gives two.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      lines += text[i];
    }
  }
  return lines;
}

UserPrompt::Answer QtUserPrompt::Show(const std::string& text, const std::string& title,
                                      Buttons buttons, Icon icon) {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(QString::fromStdString(title.empty() ? std::string(kAppTitle) : title));
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromStdString(PromptLines(text)));
  box.setIcon(icon == Icon::Critical ? QMessageBox::Critical : QMessageBox::NoIcon);
  box.setWindowModality(Qt::ApplicationModal);

  QAbstractButton* retry = nullptr;
  QAbstractButton* quit = nullptr;
  switch (buttons) {
    case Buttons::Ok:
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case Buttons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      break;
    case Buttons::RetryQuit:
      retry = box.addButton(QMessageBox::Retry);
      quit = box.addButton(QStringLiteral("Quit without saving"), QMessageBox::DestructiveRole);
      box.setDefaultButton(static_cast<QPushButton*>(retry));
      // Dismissing the box with Escape counts as this button, so it answers Quit.
      box.setEscapeButton(quit);
      break;
  }
  const int result = box.exec();

  switch (buttons) {
    case Buttons::Ok:
      return Answer::Ok;
    case Buttons::YesNo:
      return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
    case Buttons::RetryQuit:
      // For a custom button exec returns an opaque value, so the clicked button itself is
      // compared.
      return box.clickedButton() == retry ? Answer::Retry : Answer::Quit;
  }
  return Answer::Ok;
}

}  // namespace fendrel::qt
