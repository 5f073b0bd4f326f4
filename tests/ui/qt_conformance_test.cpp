// The cases every toolkit passes, run on the Qt toolkit.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTest>
#include <memory>

#include "UiTestSupport.h"
#include "tests/controls/ToolkitConformance.h"

namespace fendrel::testing {
namespace {

ui::conformance::ToolkitHarness QtHarness() {
  return {
      "qt",
      [] { return std::make_unique<qt::QtToolkit>(); },
      [](ui::Toolkit&) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      },
      // The button's own way of being clicked: a press and release over it.
      [](ui::Toolkit&, ui::BuiltWindow& window, const std::string& button) {
        auto* widget = Child<QAbstractButton>(&WidgetOf(window.Frame()), button.c_str());
        if (widget != nullptr) QTest::mouseClick(widget, Qt::LeftButton);
      },
  };
}

}  // namespace

using ui::conformance::ToolkitConformance;
INSTANTIATE_TEST_SUITE_P(Qt, ToolkitConformance, ::testing::Values(QtHarness()),
                         ui::conformance::HarnessName);

}  // namespace fendrel::testing
