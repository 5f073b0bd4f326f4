#include "ui/qt/QtToolkit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "platform/StartTrace.h"
#include "ui/qt/QtBuiltWindow.h"

namespace fendrel::qt {

namespace {

// Message boxes, file dialogs, list pop-ups and tool tips come and go over a
// window without making it lose its place as the program's active window.
bool IsPassing(const QWidget* widget) {
  if (qobject_cast<const QDialog*>(widget) != nullptr) return true;
  const Qt::WindowType type = widget->windowType();
  return type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen;
}

// The top-level widget whose native window is `window`.
QWidget* TopLevelOf(QWindow* window) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->windowHandle() == window) return widget;
  }
  return nullptr;
}

ui::PixelRect ToPixelRect(const QRect& rect) {
  return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// Ends the event loop after the first paint of the window it watches.
class EndAfterPaint : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      platform::TraceStep("first paint of the strip");
      watched->removeEventFilter(this);
      // Leaving the event loop must not count as the session ending.
      QObject::disconnect(qApp, &QCoreApplication::aboutToQuit, watched, nullptr);
      QTimer::singleShot(0, qApp, [] { QApplication::exit(0); });
    }
    return false;
  }
};

}  // namespace

QtToolkit::QtToolkit() {
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &QtToolkit::FocusWindowChanged);
}

QtToolkit::~QtToolkit() = default;

std::unique_ptr<ui::BuiltWindow> QtToolkit::Build(const ui::WindowLayout& layout) {
  auto window = std::make_unique<QtBuiltWindow>(*this, layout);
  windows_.push_back(window.get());
  if (end_after_first_paint_ && layout.style == ui::WindowStyle::MainStrip) {
    window->installEventFilter(new EndAfterPaint(window.get()));
  }
  return window;
}

void QtToolkit::Dispose(std::unique_ptr<ui::BuiltWindow> window) {
  auto* built = dynamic_cast<QtBuiltWindow*>(window.get());
  if (built == nullptr) return;
  Forget(built);
  built->MarkDisposed();
  built->hide();
  // The handler that let it go may still be on the stack.
  window.release();
  built->deleteLater();
}

void QtToolkit::Forget(QtTopLevelWindow* window) {
  windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
}

std::vector<QtTopLevelWindow*> QtToolkit::OwnedBy(const QtTopLevelWindow* owner) const {
  std::vector<QtTopLevelWindow*> owned;
  for (QtTopLevelWindow* window : windows_) {
    if (window != owner && window->Owner() == owner) owned.push_back(window);
  }
  return owned;
}

std::vector<ui::PixelRect> QtToolkit::ScreenAreas() const {
  std::vector<ui::PixelRect> areas;
  QScreen* primary = QGuiApplication::primaryScreen();
  if (primary != nullptr) areas.push_back(ToPixelRect(primary->availableGeometry()));
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen != primary) areas.push_back(ToPixelRect(screen->availableGeometry()));
  }
  return areas;
}

int QtToolkit::Run() { return QApplication::exec(); }

void QtToolkit::Quit() { QCoreApplication::quit(); }

// Queued on the toolkit object: a task still waiting when it goes is dropped.
void QtToolkit::Post(std::function<void()> task) {
  QMetaObject::invokeMethod(this, std::move(task), Qt::QueuedConnection);
}

void QtToolkit::FocusWindowChanged(QWindow* focus) {
  // Nothing to tell once the windows are gone (the logic may be gone too).
  if (windows_.empty() || !on_active_) return;
  QtTopLevelWindow* active = nullptr;
  for (QtTopLevelWindow* window : windows_) {
    if (focus != nullptr && window->windowHandle() == focus) active = window;
  }
  if (active == nullptr && focus != nullptr) {
    const QWidget* widget = TopLevelOf(focus);
    if (widget != nullptr && IsPassing(widget)) return;
  }
  if (active != nullptr && !active->isEnabled()) {
    // A window manager may give a disabled window the focus (a click on it);
    // as on Windows, the enabled window it owns takes it in its place.
    if (QtTopLevelWindow* above = EnabledOwnedBy(active)) {
      // Minimized, it would have no other way back: there is no task bar entry.
      above->setWindowState(above->windowState() & ~Qt::WindowMinimized);
      above->raise();
      above->activateWindow();
    }
    return;
  }
  const std::function<void(ui::Window*)> handler = on_active_;
  handler(active);
}

// The shown, enabled window that `owner` owns, directly or through a disabled
// window between them; null when there is none.
QtTopLevelWindow* QtToolkit::EnabledOwnedBy(const QtTopLevelWindow* owner) const {
  for (QtTopLevelWindow* window : windows_) {
    if (window == owner || window->Owner() != owner || !window->isVisible()) continue;
    return window->isEnabled() ? window : EnabledOwnedBy(window);
  }
  return nullptr;
}

}  // namespace fendrel::qt
