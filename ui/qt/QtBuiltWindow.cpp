#include "ui/qt/QtWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSessionManager>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "ui/qt/Appearance.h"
#include "ui/qt/ArtPictures.h"
#include "ui/qt/ButtonArt.h"
#include "ui/qt/FitText.h"
#include "ui/qt/FocusOutline.h"
#include "ui/qt/HoverTip.h"
#include "ui/qt/QtButtons.h"
#include "ui/qt/QtColumnList.h"
#include "ui/qt/QtComboBoxes.h"
#include "ui/qt/QtPicture.h"
#include "ui/qt/QtTabs.h"
#include "ui/qt/QtTextControls.h"
#include "ui/qt/QtToolkit.h"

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

std::optional<QColor> Optional(const std::optional<ui::Rgb>& rgb) {
  if (!rgb) return std::nullopt;
  return ToColor(*rgb);
}

QStringList Texts(const std::vector<std::string>& items) {
  QStringList texts;
  for (const std::string& item : items) texts << FromUtf8(item);
  return texts;
}

bool IsCaption(const ui::ControlLayout& control) {
  return control.kind == ui::Kind::Label && !control.border &&
         control.caption.find('\n') == std::string::npos;
}

}  // namespace

QtWindow::QtWindow(QtToolkit& toolkit, const ui::WindowLayout& layout)
    : QWidget(nullptr, FlagsFor(layout.style)), toolkit_(&toolkit), layout_(layout) {
  setObjectName(FromUtf8(layout_.name));
  setWindowTitle(FromUtf8(layout_.caption));
  // The program ends by its own routine, never because a window closed.
  setAttribute(Qt::WA_QuitOnClose, false);
  if (layout_.style == ui::WindowStyle::MainStrip) setWindowIcon(AppIcon());
  if (!layout_.font.family.empty()) setFont(MakeFont(layout_.font));
  if (layout_.background) {
    Colour(this, ToColor(*layout_.background), QColor(Qt::black));
    setAutoFillBackground(true);
  }
  const QRect client = Pixels(layout_.client);
  setGeometry(client);
  setFixedSize(client.size());

  for (const ui::ControlLayout& control : layout_.controls) Build(control);
  OrderTabStops();

  QSet<QString> names;
  for (const ui::ControlLayout& control : layout_.controls) names.insert(FromUtf8(control.name));
  hover_ = new HoverTip(this, names);

  if (layout_.style == ui::WindowStyle::MainStrip) {
    // The desktop session ending closes the program the way its close box does.
    connect(qApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { RunCloseCommand(); });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { RunCloseCommand(); });
  }
}

QtWindow::~QtWindow() {
  if (toolkit_) {
    toolkit_->Forget(this);
    // As on Windows, the windows it owns are destroyed with it.
    for (QtWindow* owned : toolkit_->OwnedBy(this)) owned->TakeDown();
  }
  // The handlers belong to the window logic, which goes with this window:
  // nothing the widgets do while they are taken down may reach it.
  for (QObject* child : findChildren<QObject*>()) child->blockSignals(true);
  if (hover_ != nullptr) hover_->OnReport(nullptr);
  on_close_ = nullptr;
}

// --- building ----------------------------------------------------------------

QtControl* QtWindow::Build(const ui::ControlLayout& control) {
  if (const auto found = controls_.find(control.name); found != controls_.end()) {
    return found->second.get();
  }
  // The container first, wherever the description lists it.
  QWidget* parent = this;
  TabPage* page = nullptr;
  if (const ui::ControlLayout* container = layout_.Find(control.container);
      container != nullptr && container != &control) {
    QtControl* built = Build(*container);
    parent = built->Widget();
    if (auto* tabs = dynamic_cast<QtTabs*>(built)) {
      page = tabs->Page(control.page);
      if (page != nullptr) parent = page;
    }
  }

  QWidget* widget = Make(control, parent);
  widget->setObjectName(FromUtf8(control.name));
  if (!control.font.family.empty()) widget->setFont(MakeFont(control.font));

  QRect place = Pixels(control.rect);
  if (control.kind == ui::Kind::Picture && control.art != ui::Art::None) {
    place.setSize(widget->size());
  }
  // Captions keep their text within the room the design left them.
  if (IsCaption(control)) {
    place.setWidth(GrownWidth(widget, place.width(), Room(control, 2)));
    ShrinkToFit(widget, place.width());
  } else if (control.kind == ui::Kind::CheckBox || control.kind == ui::Kind::OptionButton) {
    place.setWidth(GrownWidth(widget, place.width(), Room(control, 4)));
  }
  if (page != nullptr) {
    page->Place(widget, place);
  } else {
    widget->setGeometry(place);
  }
  if (!control.visible) widget->hide();
  if (!control.enabled) widget->setEnabled(false);
  if (ui::HasFocusOutline(control)) new FocusOutline(widget);
  return controls_.at(control.name).get();
}

QWidget* QtWindow::Make(const ui::ControlLayout& control, QWidget* parent) {
  const QString caption = FromUtf8(control.caption);
  const std::optional<QColor> background = Optional(control.background);
  const std::optional<QColor> foreground = Optional(control.foreground);
  std::unique_ptr<QtControl>& slot = controls_[control.name];

  switch (control.kind) {
    case ui::Kind::DropList:
    case ui::Kind::KeywordBox:
    case ui::Kind::ChoiceBox: {
      auto* combo = new QComboBox(parent);
      if (control.kind == ui::Kind::DropList) slot = std::make_unique<QtDropList>(combo);
      if (control.kind == ui::Kind::KeywordBox) slot = std::make_unique<QtKeywordBox>(combo);
      if (control.kind == ui::Kind::ChoiceBox) slot = std::make_unique<QtChoiceBox>(combo);
      Colour(combo, background, foreground);
      return combo;
    }
    case ui::Kind::TextBox: {
      auto* edit = new QLineEdit(parent);
      slot = std::make_unique<QtTextBox>(edit);
      return edit;
    }
    case ui::Kind::PushButton:
    case ui::Kind::PictureButton: {
      auto* button = new QPushButton(caption, parent);
      // No button answers Enter or Escape by itself.
      button->setAutoDefault(false);
      button->setDefault(false);
      if (control.kind == ui::Kind::PushButton) {
        slot = std::make_unique<QtButton>(button);
      } else {
        auto picture = std::make_unique<QtPictureButton>(button);
        if (control.art != ui::Art::None) picture->SetArt(ArtPicture(control.art));
        slot = std::move(picture);
      }
      return button;
    }
    case ui::Kind::CheckBox: {
      auto* box = new QCheckBox(caption, parent);
      box->setChecked(control.checked);
      slot = std::make_unique<QtCheckBox>(box);
      return box;
    }
    case ui::Kind::OptionButton: {
      auto* option = new QRadioButton(caption, parent);
      option->setChecked(control.checked);
      slot = std::make_unique<QtOptionButton>(option);
      return option;
    }
    case ui::Kind::Label: {
      auto* label = new QLabel(caption, parent);
      if (control.border) {
        // A bar written at run time (the help bars) is sunken; a captioned
        // label has a plain box.
        if (control.caption.empty()) {
          label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
          label->setIndent(2);
        } else {
          label->setFrameStyle(QFrame::Box | QFrame::Plain);
        }
      }
      if (control.caption.find('\n') != std::string::npos) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
      }
      if (background || foreground) {
        Colour(label, background, foreground);
        label->setAutoFillBackground(background.has_value());
      }
      slot = std::make_unique<QtLabel>(label);
      return label;
    }
    case ui::Kind::Picture:
    case ui::Kind::Image: {
      auto* label = new QLabel(parent);
      if (control.border) label->setFrameStyle(QFrame::Box | QFrame::Plain);
      auto picture = std::make_unique<QtPicture>(label, control.kind == ui::Kind::Picture
                                                            ? QtPicture::Fit::BoxToPicture
                                                            : QtPicture::Fit::PictureToBox);
      if (control.art != ui::Art::None) picture->SetArt(ArtPicture(control.art));
      slot = std::move(picture);
      return label;
    }
    case ui::Kind::ColumnList: {
      auto* view = new ColumnListView(Texts(control.items), parent);
      QPalette palette = view->palette();
      if (background) {
        palette.setColor(QPalette::Base, *background);
        palette.setColor(QPalette::AlternateBase, *background);
      }
      if (foreground) palette.setColor(QPalette::Text, *foreground);
      view->setPalette(palette);
      view->SetColumnRatios(control.ratios);
      slot = std::make_unique<QtColumnList>(view);
      return view;
    }
    case ui::Kind::Tabs: {
      auto* tabs = new QTabWidget(parent);
      auto built = std::make_unique<QtTabs>(tabs, control.items);
      if (control.current >= 0) built->SetCurrent(control.current);
      slot = std::move(built);
      return tabs;
    }
    case ui::Kind::Frame: {
      auto* frame = new QGroupBox(caption, parent);
      slot = std::make_unique<QtContainer>(frame);
      return frame;
    }
    case ui::Kind::Panel: {
      auto* panel = new QFrame(parent);
      panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
      panel->setLineWidth(2);
      slot = std::make_unique<QtContainer>(panel);
      return panel;
    }
  }
  auto* plain = new QWidget(parent);
  slot = std::make_unique<QtContainer>(plain);
  return plain;
}

// From the control's left edge to the nearest control to its right on the
// same rows of its container, or to the container's edge, less a gap.
int QtWindow::Room(const ui::ControlLayout& control, int gap) const {
  const QRect own = Pixels(control.rect);
  int edge = ContainerWidth(control);
  for (const ui::ControlLayout& other : layout_.controls) {
    if (&other == &control || other.container != control.container || other.page != control.page) {
      continue;
    }
    const QRect place = Pixels(other.rect);
    const bool same_rows = place.top() <= own.bottom() && own.top() <= place.bottom();
    if (same_rows && place.left() > own.left()) edge = std::min(edge, place.left());
  }
  return edge - own.left() - gap;
}

int QtWindow::ContainerWidth(const ui::ControlLayout& control) const {
  const ui::ControlLayout* container = layout_.Find(control.container);
  return Pixels(container != nullptr ? container->rect : layout_.client).width();
}

// The widgets are in the focus chain in the order they were made, which puts
// a tab page's controls after everything that follows the tab control in the
// description; the chain is laid again in the described order, with a
// container's controls right after it. Pages not in front are skipped by Tab
// as hidden.
void QtWindow::OrderTabStops() {
  std::vector<QWidget*> order;
  const std::function<void(const std::string&)> add = [&](const std::string& container) {
    for (const ui::ControlLayout& control : layout_.controls) {
      if (control.container != container) continue;
      QWidget* widget = controls_.at(control.name)->Widget();
      if (widget->focusPolicy() & Qt::TabFocus) order.push_back(widget);
      add(control.name);
    }
  };
  add("");
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

ui::Control* QtWindow::Find(std::string_view name) {
  const auto found = controls_.find(name);
  return found == controls_.end() ? nullptr : found->second.get();
}

void QtWindow::OnHover(std::function<void(const std::string&)> handler) {
  hover_->OnReport(std::move(handler));
}

// --- the window --------------------------------------------------------------

void QtWindow::Show() {
  if (gone_) return;
  ApplyOwner();
  show();
  raise();
  activateWindow();
}

void QtWindow::Hide() { hide(); }

bool QtWindow::IsVisible() const { return isVisible(); }

void QtWindow::SetEnabled(bool enabled) { setEnabled(enabled); }

bool QtWindow::IsEnabled() const { return isEnabled(); }

void QtWindow::Activate() {
  if (gone_) return;
  // The window system tells of a change of focus only: a window that holds
  // the focus already is reported here, so its activation still counts.
  const bool had_focus =
      windowHandle() != nullptr && QGuiApplication::focusWindow() == windowHandle();
  raise();
  activateWindow();
  if (had_focus && toolkit_) toolkit_->FocusWindowChanged(windowHandle());
}

bool QtWindow::IsActive() const { return isActiveWindow(); }

void QtWindow::SetCaption(const std::string& caption) { setWindowTitle(FromUtf8(caption)); }

std::string QtWindow::Caption() const { return windowTitle().toStdString(); }

// The flag goes to the existing native window: re-creating it would take the
// window away from under the user and lose the focus.
void QtWindow::SetOnTop(bool on_top) {
  if (toolkit_) {
    for (QtWindow* owned : toolkit_->OwnedBy(this)) owned->SetOnTop(on_top);
  }
  Qt::WindowFlags flags = windowFlags();
  if (flags.testFlag(Qt::WindowStaysOnTopHint) == on_top) return;
  flags.setFlag(Qt::WindowStaysOnTopHint, on_top);
  overrideWindowFlags(flags);
  if (QWindow* native = windowHandle()) native->setFlags(flags);
}

bool QtWindow::OnTop() const { return windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

void QtWindow::MoveTo(ui::PixelPoint place) {
  move(place.x, place.y);
  frame_asked_ = QPoint(place.x, place.y);
  KeepFrameAsked();
}

ui::PixelPoint QtWindow::Position() const { return {pos().x(), pos().y()}; }

void QtWindow::SetOuterSize(int width, int height) {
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
void QtWindow::KeepFrameAsked() {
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

void QtWindow::moveEvent(QMoveEvent* event) {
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

ui::PixelRect QtWindow::OuterRect() const {
  return {pos().x(), pos().y(), width() + kFrameWidth, height() + kFrameHeight};
}

void QtWindow::SetOwner(ui::Window* owner) {
  owner_ = dynamic_cast<QtWindow*>(owner);
  if (owner_ && owner_->IsGone()) owner_ = nullptr;
  if (owner_) SetOnTop(owner_->OnTop());
  if (isVisible()) ApplyOwner();
}

void QtWindow::TakeDown() {
  if (gone_) return;
  gone_ = true;
  hide();
  if (toolkit_) {
    toolkit_->Forget(this);
    for (QtWindow* owned : toolkit_->OwnedBy(this)) owned->TakeDown();
  }
}

// Kept above its owner, which it belongs to.
void QtWindow::ApplyOwner() {
  if (!owner_) {
    if (QWindow* handle = windowHandle()) handle->setTransientParent(nullptr);
    return;
  }
  winId();
  owner_->winId();
  windowHandle()->setTransientParent(owner_->windowHandle());
}

void QtWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  RunCloseCommand();
  // The handler let the window go: the window system may close it.
  if (disposed_ || isHidden()) event->accept();
}

void QtWindow::RunCloseCommand() {
  if (!on_close_) return;
  const std::function<void()> handler = on_close_;
  handler();
}

QWidget* WidgetOf(ui::Window& window) { return dynamic_cast<QtWindow*>(&window); }

QWidget* WidgetOf(ui::BuiltWindow& window) { return dynamic_cast<QtWindow*>(&window); }

}  // namespace fendrel::qt
