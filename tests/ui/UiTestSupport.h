#pragma once

// The Qt side of the window tests: the toolkit the windows run on, the
// widgets of the windows it built, and finding controls by name.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QString>
#include <QTest>
#include <QWidget>
#include <string>

#include "support/WindowTestSupport.h"
#include "ui/controls/ControlName.h"
#include "ui/main/MainWindow.h"
#include "ui/qt/QtToolkit.h"
#include "ui/qt/QtBuiltWindow.h"

namespace fendrel::testing {

// The Qt toolkit with the end of the program counted instead of done, so a
// test goes on after the program would have quit.
class TestToolkit : public qt::QtToolkit {
 public:
  void Quit() override { ++quits; }
  int quits = 0;
};

// The strip's client heights with and without the help bar: the outer
// heights less the frame the desktop draws.
inline constexpr int kClientWithHelpBar =
    MainWindow::kHeightWithHelpBar / ui::kTwipsPerPixel - qt::QtTopLevelWindow::kFrameHeight;
inline constexpr int kClientWithoutHelpBar =
    MainWindow::kHeightWithoutHelpBar / ui::kTwipsPerPixel - qt::QtTopLevelWindow::kFrameHeight;

// The widget of a window the toolkit built.
inline QWidget& WidgetOf(ui::Window& window) {
  QWidget* widget = qt::WidgetOf(window);
  if (widget == nullptr) ADD_FAILURE() << "not a window of the Qt toolkit";
  return *widget;
}

// A child of a window by object name, failing the test when it is missing.
template <typename T = QWidget>
T* Child(QWidget* window, const char* name) {
  T* child = window->findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(child, nullptr) << "no control named " << name;
  return child;
}

// A declared control name as Qt's object names hold it.
template <typename W, typename I>
QString ObjectName(ui::ControlName<W, I> name) {
  return QString::fromLatin1(name.text.data(), static_cast<qsizetype>(name.text.size()));
}

// A control of a window by its declared name.
template <typename T = QWidget, typename W, typename I>
T* Child(QWidget* window, ui::ControlName<W, I> name) {
  return Child<T>(window, std::string(name.text).c_str());
}

inline std::string Utf8(const QString& text) { return text.toStdString(); }

}  // namespace fendrel::testing
