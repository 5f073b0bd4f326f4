#include "ui/qt/QtTopLevelWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMoveEvent>
#include <QSessionManager>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "ui/qt/Appearance.h"
#include "ui/qt/QtToolkit.h"
#include "ui/qt/StoredArt.h"

namespace fendrel::qt {

namespace {

Qt::WindowFlags FlagsFor(ui::WindowStyle style) {
  switch (style) {
    case ui::WindowStyle::MainStrip:
      return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    case ui::WindowStyle::ToolDialog:
      // A fixed dialog without system menu, close button or task-bar entry.
      return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  }
  return Qt::Window;
}

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

QtTopLevelWindow::QtTopLevelWindow(QtToolkit& toolkit, const ui::WindowLayout& layout)
    : QWidget(nullptr, FlagsFor(layout.style)), toolkit_(&toolkit) {
  setObjectName(FromUtf8(layout.name));
  setWindowTitle(FromUtf8(layout.caption));
  // The program ends by its own routine, never because a window closed.
  setAttribute(Qt::WA_QuitOnClose, false);
  if (layout.style == ui::WindowStyle::MainStrip) setWindowIcon(ProgramIcon());
  if (!layout.font.family.empty()) setFont(MakeFont(layout.font));
  if (layout.background) {
    Colour(this, ToColor(*layout.background), QColor(Qt::black));
    setAutoFillBackground(true);
  }
  const QRect client = Pixels(layout.client);
  setGeometry(client);
  setFixedSize(client.size());

  if (layout.style == ui::WindowStyle::MainStrip) {
    // The desktop session ending closes the program the way its close box does.
    connect(qApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { RunCloseCommand(); });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { RunCloseCommand(); });
  }
}

QtTopLevelWindow::~QtTopLevelWindow() { LetGo(); }

void QtTopLevelWindow::LetGo() {
  if (toolkit_) {
    toolkit_->Forget(this);
    // As on Windows, the windows it owns are destroyed with it.
    for (QtTopLevelWindow* owned : toolkit_->OwnedBy(this)) owned->TakeDown();
  }
  // The handlers belong to the window logic, which goes with this window:
  // nothing the widgets do while they are taken down may reach it.
  for (QObject* child : findChildren<QObject*>()) child->blockSignals(true);
  on_close_ = nullptr;
}

void QtTopLevelWindow::Show() {
  if (gone_) return;
  ApplyOwner();
  show();
  raise();
  activateWindow();
}

void QtTopLevelWindow::Hide() { hide(); }

bool QtTopLevelWindow::IsVisible() const { return isVisible(); }

void QtTopLevelWindow::SetEnabled(bool enabled) { setEnabled(enabled); }

bool QtTopLevelWindow::IsEnabled() const { return isEnabled(); }

void QtTopLevelWindow::Activate() {
  if (gone_) return;
  // The window system tells of a change of focus only: a window that holds
  // the focus already is reported here, so its activation still counts.
  const bool had_focus =
      windowHandle() != nullptr && QGuiApplication::focusWindow() == windowHandle();
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
  if (had_focus && toolkit_) toolkit_->FocusWindowChanged(windowHandle());
}

bool QtTopLevelWindow::IsActive() const { return isActiveWindow(); }

void QtTopLevelWindow::SetCaption(const std::string& caption) { setWindowTitle(FromUtf8(caption)); }

std::string QtTopLevelWindow::Caption() const { return windowTitle().toStdString(); }

// The flag goes to the existing native window: re-creating it would take the
// window away from under the user and lose the focus.
void QtTopLevelWindow::SetOnTop(bool on_top) {
  if (toolkit_) {
    for (QtTopLevelWindow* owned : toolkit_->OwnedBy(this)) owned->SetOnTop(on_top);
  }
  Qt::WindowFlags flags = windowFlags();
  if (flags.testFlag(Qt::WindowStaysOnTopHint) == on_top) return;
  flags.setFlag(Qt::WindowStaysOnTopHint, on_top);
  overrideWindowFlags(flags);
  if (QWindow* native = windowHandle()) native->setFlags(flags);
}

bool QtTopLevelWindow::OnTop() const { return windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

void QtTopLevelWindow::MoveTo(ui::PixelPoint place) {
  move(place.x, place.y);
  frame_asked_ = QPoint(place.x, place.y);
  KeepFrameAsked();
}

ui::PixelPoint QtTopLevelWindow::Position() const { return {pos().x(), pos().y()}; }

void QtTopLevelWindow::SetOuterSize(int width, int height) {
  setFixedSize(std::max(0, width - kFrameWidth), std::max(0, height - kFrameHeight));
  KeepFrameAsked();
}

// Places are the frame's. The toolkit moves and resizes a window that exists
// by its client's place as it knows it; until the window manager has framed
// the window and told where it went, that is still the place asked for the
// frame, and the window would land a frame's width off. The frame's place is
// asked again, and once more as soon as the frame is there: a window manager
// busy elsewhere may frame the window after the program has moved or resized
// it, take the client's place as asked for the client and tell nothing, as
// the client stayed where it was.
void QtTopLevelWindow::KeepFrameAsked() {
  QWindow* native = windowHandle();
  if (!frame_asked_ || native == nullptr || !testAttribute(Qt::WA_WState_Created)) return;
  const QMargins frame = native->frameMargins();
  if (!frame.isNull()) {
    // The frame is known: its place follows from the client's.
    const QPoint client = *frame_asked_ + QPoint(frame.left(), frame.top());
    if (native->position() != client) native->setPosition(client);
    return;
  }
  native->setFramePosition(*frame_asked_);
  static const QString kWatch = QStringLiteral("frame-watch");
  if (findChild<QTimer*>(kWatch, Qt::FindDirectChildrenOnly) != nullptr) return;
  // Without a window manager no frame comes: the watch ends after a while.
  auto* watch = new QTimer(this);
  watch->setObjectName(kWatch);
  watch->setInterval(20);
  connect(watch, &QTimer::timeout, this, [this, watch, tries = 500]() mutable {
    QWindow* window = windowHandle();
    const bool framed = window != nullptr && !window->frameMargins().isNull();
    if (!framed && frame_asked_ && --tries > 0) return;
    watch->stop();
    watch->setObjectName(QString());
    watch->deleteLater();
    if (framed) KeepFrameAsked();
  });
  watch->start();
}

void QtTopLevelWindow::moveEvent(QMoveEvent* event) {
  // The window manager's word on the window's place, once it has framed the
  // window; before that the window system only tells where the window was
  // made, at the place asked for its frame. A place other than the one asked
  // is the window manager's word too (one that draws no frame).
  if (event->spontaneous() && frame_asked_) {
    QWindow* native = windowHandle();
    const bool framed = native != nullptr && !native->frameMargins().isNull();
    if (framed || event->pos() != *frame_asked_) frame_asked_.reset();
  }
  QWidget::moveEvent(event);
}

ui::PixelRect QtTopLevelWindow::OuterRect() const {
  return {pos().x(), pos().y(), width() + kFrameWidth, height() + kFrameHeight};
}

void QtTopLevelWindow::SetOwner(ui::Window* owner) {
  owner_ = dynamic_cast<QtTopLevelWindow*>(owner);
  if (owner_ && owner_->IsGone()) owner_ = nullptr;
  if (owner_) SetOnTop(owner_->OnTop());
  if (isVisible()) ApplyOwner();
}

void QtTopLevelWindow::TakeDown() {
  if (gone_) return;
  gone_ = true;
  hide();
  if (toolkit_) {
    toolkit_->Forget(this);
    for (QtTopLevelWindow* owned : toolkit_->OwnedBy(this)) owned->TakeDown();
  }
}

// Kept above its owner, which it belongs to.
void QtTopLevelWindow::ApplyOwner() {
  if (!owner_) {
    if (QWindow* handle = windowHandle()) handle->setTransientParent(nullptr);
    return;
  }
  winId();
  owner_->winId();
  windowHandle()->setTransientParent(owner_->windowHandle());
}

void QtTopLevelWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  RunCloseCommand();
  // The handler let the window go: the window system may close it.
  if (disposed_ || isHidden()) event->accept();
}

void QtTopLevelWindow::RunCloseCommand() {
  if (!on_close_) return;
  const std::function<void()> handler = on_close_;
  handler();
}

QWidget* WidgetOf(ui::Window& window) { return dynamic_cast<QtTopLevelWindow*>(&window); }

}  // namespace fendrel::qt
