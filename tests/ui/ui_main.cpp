// The window tests' entry point: one QApplication for all of them, offscreen
// unless the environment names another platform.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>

#include "ui/qt/DesignFonts.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  fendrel::qt::UseDesignFonts();
  return RUN_ALL_TESTS();
}
