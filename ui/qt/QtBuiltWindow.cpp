/*
 * Turns a window description into Qt widgets and keeps a toolkit-neutral wrapper for each control
 * in controls_, under the control's name. The constructor runs through the description and has
 * Build make each control, its container first. Build finds the parent, lets Make create the
 * widget and its wrapper by kind, then names, sizes and places the widget, asking Room how far a
 * text may widen. The tab order is laid after that, since it looks up every described control in
 * controls_. The widgets belong to their Qt parents, the wrappers to controls_.
 */
#include "ui/qt/QtBuiltWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>

#include "ui/qt/Appearance.h"
#include "ui/qt/ButtonArt.h"
#include "ui/qt/FitText.h"
#include "ui/qt/FocusOutline.h"
#include "ui/qt/HoverTip.h"
#include "ui/qt/QtButton.h"
#include "ui/qt/QtCheck.h"
#include "ui/qt/QtChoiceBox.h"
#include "ui/qt/QtColumnList.h"
#include "ui/qt/QtComboBox.h"
#include "ui/qt/QtDropList.h"
#include "ui/qt/QtImage.h"
#include "ui/qt/QtKeywordBox.h"
#include "ui/qt/QtLabel.h"
#include "ui/qt/QtPictureButton.h"
#include "ui/qt/QtTabs.h"
#include "ui/qt/QtTextBox.h"
#include "ui/qt/StoredArt.h"

namespace fendrel::qt {

namespace {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// An absent colour stays absent, which Colour takes as leaving the toolkit's own in place.
std::optional<QColor> Optional(const std::optional<ui::Rgb>& rgb) {
  if (!rgb) return std::nullopt;
  return ToColor(*rgb);
}

QStringList Texts(const std::vector<std::string>& items) {
  QStringList texts;
  for (const std::string& item : items) texts << FromUtf8(item);
  return texts;
}

// A one-line label without a border. Bordered labels keep their designed box, and labels with line
// breaks are wrapped instead of widened.
bool IsCaption(const ui::ControlLayout& control) {
  return control.kind == ui::Kind::Label && !control.border &&
         control.caption.find('\n') == std::string::npos;
}

// Qt's bridge on Linux names a combo box by its line, as screen readers
// there expect, and takes the box's own name from a label that says it
// labels the box: one that is never shown.
void NameByLabel(QComboBox* combo, const QString& name) {
  auto* label = new QLabel(name, combo->parentWidget());
  label->setBuddy(combo);
  label->hide();
}

}  // namespace

// Build may already have made a later control as the container of an earlier one; the loop then
// merely finds it again.
QtBuiltWindow::QtBuiltWindow(QtToolkit& toolkit, const ui::WindowLayout& layout)
    : QtTopLevelWindow(toolkit, layout), layout_(layout) {
  for (const ui::ControlLayout& control : layout_.controls) Build(control);
  OrderTabStops();

  QSet<QString> names;
  for (const ui::ControlLayout& control : layout_.controls) names.insert(FromUtf8(control.name));
  hover_ = new HoverTip(this, names);
}

QtBuiltWindow::~QtBuiltWindow() {
  LetGo();
  // Releases the hover handler and what it captured here, before the base class and the child
  // widgets are torn down.
  if (hover_ != nullptr) hover_->OnReport(nullptr);
}

// Returns the control's wrapper, building it at the first request. The recursion makes containers
// on demand, so the description may list a frame after its contents; containers must not form a
// loop.
QtControl* QtBuiltWindow::Build(const ui::ControlLayout& control) {
  if (const auto found = controls_.find(control.name); found != controls_.end()) {
    return found->second.get();
  }
  // The container first, wherever the description lists it.
  QWidget* parent = this;
  TabPage* page = nullptr;
  // With no container found, or with the control named as its own, the window itself is the
  // parent.
  if (const ui::ControlLayout* container = layout_.Find(control.container);
      container != nullptr && container != &control) {
    QtControl* built = Build(*container);
    parent = built->Widget();
    // Contents of a tab control go on the page they name. If there is no such page, they are
    // placed directly on the tab control.
    if (auto* tabs = dynamic_cast<QtTabs*>(built)) {
      page = tabs->Page(control.page);
      if (page != nullptr) parent = page;
    }
  }

  QWidget* widget = Make(control, parent);
  widget->setObjectName(FromUtf8(control.name));
  if (const std::string name = ui::AccessibleName(control); !name.empty()) {
    widget->setAccessibleName(FromUtf8(name));
    if (auto* combo = qobject_cast<QComboBox*>(widget)) NameByLabel(combo, FromUtf8(name));
  }
  widget->setAccessibleDescription(FromUtf8(control.help));
  // The font has to be set before the widths are worked out below, because the size hints depend
  // on it.
  if (!control.font.family.empty()) widget->setFont(MakeFont(control.font));

  QRect place = Pixels(control.rect);
  // A picture with art takes just its position from the design; its size is the one the widget has
  // after the art was set.
  if (control.kind == ui::Kind::Picture && control.art != ui::Art::None) {
    place.setSize(widget->size());
  }
  // Captions keep their text within the room the design left them.
  if (IsCaption(control)) {
    // For example, a caption designed 60 pixels wide that needs 75 and has room for 68 becomes 68
    // wide, and its font is then reduced until the text fits or the size is down to 7 points.
    place.setWidth(GrownWidth(widget, place.width(), Room(control, 2)));
    ShrinkToFit(widget, place.width());
  } else if (control.kind == ui::Kind::CheckBox || control.kind == ui::Kind::OptionButton) {
    // Check boxes and option buttons are widened in the same way but keep their font size.
    place.setWidth(GrownWidth(widget, place.width(), Room(control, 4)));
  }
  if (page != nullptr) {
    page->Place(widget, place);
  } else {
    widget->setGeometry(place);
  }
  // Hiding and disabling come last and do not affect the measuring above. A hidden control still
  // has a wrapper and can be shown later.
  if (!control.visible) widget->hide();
  if (!control.enabled) widget->setEnabled(false);
  if (ui::HasFocusOutline(control)) new FocusOutline(widget);
  return controls_.at(control.name).get();
}

// Creates the bare widget for a kind and stores its wrapper. Build takes a name in controls_ as
// already built, so a new case must fill the slot before it returns.
QWidget* QtBuiltWindow::Make(const ui::ControlLayout& control, QWidget* parent) {
  const QString caption = FromUtf8(control.caption);
  const std::optional<QColor> background = Optional(control.background);
  const std::optional<QColor> foreground = Optional(control.foreground);
  std::unique_ptr<QtControl>& slot = controls_[control.name];

  switch (control.kind) {
    case ui::Kind::DropList:
    case ui::Kind::KeywordBox:
    case ui::Kind::ChoiceBox: {
      // The three drop-down kinds share one widget class and differ in the wrapper that drives it.
      auto* combo = new LazyPopupComboBox(parent);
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
        // The new button's parent supplies the pixel ratio, so the art is drawn for the screen
        // scale in use there.
        if (control.art != ui::Art::None) picture->SetArt(ArtPicture(control.art, parent->devicePixelRatioF()));
        slot = std::move(picture);
      }
      return button;
    }
    case ui::Kind::CheckBox: {
      auto* box = new QCheckBox(caption, parent);
      // Set before the wrapper exists, so the wrapper cannot take the designed state for a change
      // by the user. The option button below does the same.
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
        // A label does not paint its background unless told to; with just a text colour given, the
        // parent keeps showing through.
        label->setAutoFillBackground(background.has_value());
      }
      slot = std::make_unique<QtLabel>(label);
      return label;
    }
    case ui::Kind::Picture:
    case ui::Kind::Image: {
      auto* label = new QLabel(parent);
      if (control.border) label->setFrameStyle(QFrame::Box | QFrame::Plain);
      // A Picture's box follows its picture, while an Image's picture is fitted to the designed
      // box.
      auto picture = std::make_unique<QtImage>(label, control.kind == ui::Kind::Picture
                                                          ? QtImage::Fit::BoxToPicture
                                                          : QtImage::Fit::PictureToBox);
      if (control.art != ui::Art::None) picture->SetArt(ArtPicture(control.art, parent->devicePixelRatioF()));
      slot = std::move(picture);
      return label;
    }
    case ui::Kind::ColumnList: {
      auto* view = new ColumnListView(Texts(control.items), parent);
      QPalette palette = view->palette();
      if (background) {
        palette.setColor(QPalette::Base, *background);
        // The alternate rows get the same colour, so that striping cannot bring back a toolkit
        // shade.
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
      // A negative index leaves the tab control's own choice of front page.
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
  // A kind without a case above still gets a plain widget and a wrapper, so the slot is never left
  // empty and Build can go on.
  auto* plain = new QWidget(parent);
  slot = std::make_unique<QtContainer>(plain);
  return plain;
}

// From the control's left edge to the nearest control to its right on the
// same rows of its container, or to the container's edge, less a gap.
int QtBuiltWindow::Room(const ui::ControlLayout& control, int gap) const {
  // For example, at left 10 in a container 200 wide, with a neighbour at left 80 and a gap of 2,
  // the room is 80 - 10 - 2 = 68; without the neighbour it is 188.
  const QRect own = Pixels(control.rect);
  int edge = ContainerWidth(control);
  for (const ui::ControlLayout& other : layout_.controls) {
    if (&other == &control || other.container != control.container || other.page != control.page) {
      continue;
    }
    const QRect place = Pixels(other.rect);
    // QRect's bottom is the last row inside, so controls that merely touch do not share rows: one
    // at top 0 and 16 high ends at row 15 and is clear of one starting at 16. Hidden neighbours
    // count too.
    const bool same_rows = place.top() <= own.bottom() && own.top() <= place.bottom();
    if (same_rows && place.left() > own.left()) edge = std::min(edge, place.left());
  }
  return edge - own.left() - gap;
}

// The designed width of the container, or of the window's client area when none is found. For a
// control on a tab page this is the width of the whole tab control.
int QtBuiltWindow::ContainerWidth(const ui::ControlLayout& control) const {
  const ui::ControlLayout* container = layout_.Find(control.container);
  return Pixels(container != nullptr ? container->rect : layout_.client).width();
}

// The widgets are in the focus chain in the order they were made, which puts
// a tab page's controls after everything that follows the tab control in the
// description; the chain is laid again in the described order, with a
// container's controls right after it. Pages not in front are skipped by Tab
// as hidden.
void QtBuiltWindow::OrderTabStops() {
  std::vector<QWidget*> order;
  // Walks the containers depth first: tabs T holding A and B, followed by button C, give T, A, B,
  // C. The function is held in a std::function so that it can call itself.
  const std::function<void(const std::string&)> add = [&](const std::string& container) {
    for (const ui::ControlLayout& control : layout_.controls) {
      if (control.container != container) continue;
      QWidget* widget = controls_.at(control.name)->Widget();
      if (widget->focusPolicy() & Qt::TabFocus) order.push_back(widget);
      // Done even for widgets that take no Tab focus, since a frame may hold some that do. An
      // empty name stands for the window, so controls need names of their own.
      add(control.name);
    }
  };
  add("");
  // Links neighbours pair by pair from front to back; with fewer than two widgets there is nothing
  // to link.
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// Null for an unknown name. The wrapper stays owned by this window, so the pointer must not
// outlive it.
ui::Control* QtBuiltWindow::Find(std::string_view name) {
  const auto found = controls_.find(name);
  return found == controls_.end() ? nullptr : found->second.get();
}

// Replaces the previous handler; there is one per window.
void QtBuiltWindow::OnHover(std::function<void(const std::string&)> handler) {
  hover_->OnReport(std::move(handler));
}

// Null when the window is not one of this toolkit's.
QWidget* WidgetOf(ui::BuiltWindow& window) { return dynamic_cast<QtBuiltWindow*>(&window); }

}  // namespace fendrel::qt
