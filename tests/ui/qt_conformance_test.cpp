// The cases every toolkit passes, run on the Qt toolkit.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QScreen>
#include <QTest>
#include <memory>
#include <optional>

#include "UiTestSupport.h"
#include "tests/controls/ToolkitConformance.h"
#include "ui/qt/Appearance.h"

namespace fendrel::testing {
namespace {

// As the Linux bridge gives it to screen readers: a combo box, which Qt names
// by its line there, by the label that says it labels it.
ui::conformance::Spoken SpokenOf(QWidget* widget) {
  QAccessibleInterface* object =
      widget != nullptr ? QAccessible::queryAccessibleInterface(widget) : nullptr;
  if (object == nullptr) return {"(no accessible object)", ""};
  QString name = object->text(QAccessible::Name);
  if (qobject_cast<QComboBox*>(widget) != nullptr) {
    for (const auto& [other, relation] : object->relations(QAccessible::Label)) {
      name = other->text(QAccessible::Name);
      break;
    }
  }
  return {Utf8(name), Utf8(object->text(QAccessible::Description))};
}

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
      [](ui::Toolkit&, ui::Window& window) {
        QWidget& widget = WidgetOf(window);
        widget.showMinimized();
        return QTest::qWaitFor([&] { return widget.isMinimized(); });
      },
      // The open list's line follows the pointer.
      [](ui::Toolkit&, ui::BuiltWindow& window, const std::string& list, int passed_over) {
        auto* combo = Child<QComboBox>(&WidgetOf(window.Frame()), list.c_str());
        if (combo == nullptr) return false;
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        if (!QTest::qWaitForWindowExposed(view->window())) return false;
        const QModelIndex line = combo->model()->index(passed_over, 0);
        QTest::mouseMove(view->viewport(), view->visualRect(line).center());
        const bool passed = QTest::qWaitFor([&] { return view->currentIndex() == line; });
        QTest::keyClick(view, Qt::Key_Escape);
        return QTest::qWaitFor([&] { return !view->isVisible(); }) && passed;
      },
      [](ui::Toolkit&, ui::Window& window) { return WidgetOf(window).isMinimized(); },
      [](ui::Toolkit&, ui::BuiltWindow& window, const std::string& control) {
        return SpokenOf(Child(&WidgetOf(window.Frame()), control.c_str()));
      },
      // Qt's own pixels: the screen's dots per inch in them.
      [](ui::Toolkit&, ui::Window& window) {
        return WidgetOf(window).screen()->logicalDotsPerInch() / 96.0;
      },
      // A parent's children are listed from the back to the front.
      [](ui::Toolkit&, ui::BuiltWindow& window, const std::string& control) {
        QWidget* widget = Child(&WidgetOf(window.Frame()), control.c_str());
        if (widget == nullptr || widget->parentWidget() == nullptr) return -1;
        return static_cast<int>(widget->parentWidget()->children().indexOf(widget));
      },
      // The pop-up's view paints its lines with its palette and font.
      [](ui::Toolkit&, ui::BuiltWindow& window,
         const std::string& list) -> std::optional<ui::conformance::ListLook> {
        auto* combo = Child<QComboBox>(&WidgetOf(window.Frame()), list.c_str());
        if (combo == nullptr) return std::nullopt;
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        if (!QTest::qWaitForWindowExposed(view->window())) return std::nullopt;
        const QPalette& palette = view->palette();
        const ui::conformance::ListLook look{qt::ToRgb(palette.color(QPalette::Base)),
                                             qt::ToRgb(palette.color(QPalette::Text)),
                                             QFontInfo(view->font()).pixelSize()};
        combo->hidePopup();
        return look;
      },
  };
}

}  // namespace

using ui::conformance::ToolkitConformance;
INSTANTIATE_TEST_SUITE_P(Qt, ToolkitConformance, ::testing::Values(QtHarness()),
                         ui::conformance::HarnessName);

}  // namespace fendrel::testing
