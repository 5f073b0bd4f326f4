/*
 * Plays a window system in memory: a window makes its controls from a layout, and a test then acts
 * on them as the user would. Setters on a control store state without running a handler; a user
 * action first checks that the control can be reached, and a handler it runs comes after the state
 * has changed. The toolkit keeps plain pointers to the living windows and the active one, so a
 * window takes itself off that list when it goes. Layouts are held by reference and must outlive
 * what is built from them.
 */
#include "FakeToolkit.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "ui/controls/ColumnOrder.h"

namespace fendrel::testing {

namespace {

// What a character is sorted by: letters without their case, and the
// accented letters of Latin-1 with their base letter ("Ä" with "a").
std::vector<unsigned> SortKey(const std::string& text) {
  static const char kBase[] =
      "aaaaaaaceeeeiiiidnooooo*ouuuuyts"
      "aaaaaaaceeeeiiiidnooooo/ouuuuyty";
  std::vector<unsigned> key;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned code = static_cast<unsigned char>(text[i]);
    // A two-byte UTF-8 character becomes one code point, which uses up the second byte too: "é" is
    // C3 A9, so (3 << 6) | 0x29 gives 0xE9, and the table turns that into "e".
    if ((code & 0xE0) == 0xC0 && i + 1 < text.size()) {
      code = ((code & 0x1F) << 6) | (static_cast<unsigned char>(text[++i]) & 0x3F);
    }
    if (code >= 'A' && code <= 'Z') code += 'a' - 'A';
    if (code >= 0xC0 && code <= 0xFF) code = static_cast<unsigned char>(kBase[code - 0xC0]);
    key.push_back(code);
  }
  return key;
}

int Pixels(int twips) { return twips / ui::kTwipsPerPixel; }

}  // namespace

int FakeTextOrder(const std::string& a, const std::string& b) {
  const std::vector<unsigned> x = SortKey(a);
  const std::vector<unsigned> y = SortKey(b);
  // Keys compare element by element, so a text that is the beginning of another comes first.
  if (x != y) return x < y ? -1 : 1;
  // Equal but for case or accents: upper case first, which byte order gives.
  return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

// --- controls ----------------------------------------------------------------

FakeControl::FakeControl(FakeWindow& window, const ui::ControlLayout& layout)
    : window_(window), layout_(layout), visible_(layout.visible), enabled_(layout.enabled) {}

void FakeControl::Focus() { window_.SetFocused(this); }

void FakeControl::SendToBack() {
  ++sent_to_back_;
  window_.SendBack(layout_.name);
}

bool FakeControl::HasFocus() const { return window_.Focused() == this; }

// The window's state is asked anew at each call, so disabling or hiding the window puts its
// controls out of reach without changing their own flags.
bool FakeControl::Reachable() const {
  return visible_ && enabled_ && window_.IsVisible() && window_.IsEnabled();
}

void FakeDropList::Clear() {
  lines_.clear();
  current_ = -1;
}

void FakeDropList::Add(const std::string& line) {
  const std::size_t at = ui::SortedPosition(lines_, line, FakeTextOrder);
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), line);
  if (current_ >= static_cast<int>(at)) ++current_;
}

std::string FakeDropList::Line(int index) const {
  return index >= 0 && index < Count() ? lines_[index] : std::string();
}

// An index out of range clears the choice instead of keeping the old one.
void FakeDropList::SetCurrent(int index) { current_ = index >= 0 && index < Count() ? index : -1; }

void FakeDropList::UserChoose(int index) {
  if (!Reachable() || index < 0 || index >= Count()) throw std::logic_error("no such choice");
  current_ = index;
  if (on_choice_) on_choice_();
}

// Checks only that the line could be passed over. Neither the current line nor the choice handler
// is touched, because closing the list without choosing must leave no trace.
void FakeDropList::UserDismiss(int passed_over) {
  if (!Reachable() || passed_over < 0 || passed_over >= Count()) {
    throw std::logic_error("no such line");
  }
}

void FakeDropList::UserChoose(const std::string& line) {
  const auto found = std::find(lines_.begin(), lines_.end(), line);
  if (found == lines_.end()) throw std::logic_error("no line " + line);
  // Of equal lines the first is taken; the overload by index checks the reach and runs the
  // handler.
  UserChoose(static_cast<int>(found - lines_.begin()));
}

void FakeKeywordBox::UserType(const std::string& text) {
  if (!Reachable()) throw std::logic_error("keyword box out of reach");
  text_ = text;
  // Typing needs the focus, so the box takes it from whichever control had it. The text is
  // replaced whole, and no handler runs until Enter.
  Focus();
}

void FakeKeywordBox::UserPressEnter() {
  if (!Reachable()) throw std::logic_error("keyword box out of reach");
  if (on_enter_) on_enter_();
}

std::string FakeChoiceBox::Line(int index) const {
  return index >= 0 && index < Count() ? lines_[index] : std::string();
}

void FakeChoiceBox::UserType(const std::string& text) {
  if (!Reachable()) throw std::logic_error("choice box out of reach");
  text_ = text;
}

void FakeChoiceBox::UserPick(int index) {
  if (!Reachable() || index < 0 || index >= Count()) throw std::logic_error("no such choice");
  // The text is set before the handler runs, so a handler that reads Text() gets the picked line.
  text_ = lines_[index];
  if (on_choice_) on_choice_();
}

void FakeTextBox::UserType(const std::string& text) {
  if (!Reachable()) throw std::logic_error("text box out of reach");
  text_ = text;
}

void FakePicture::ShowArt(ui::Art art) {
  // Any text that is not empty makes HasPicture() true. It is no path and does not count as a
  // decode, and None leaves the picture as it was.
  if (art != ui::Art::None) picture_ = "<drawn art>";
}

bool FakePicture::LoadPicture(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char magic[2] = {};
  // A missing file or one shorter than two bytes fails the read. The picture shown before and the
  // count of decodes then stay as they were.
  if (!in.read(magic, 2) || magic[0] != 'B' || magic[1] != 'M') return false;
  ++decodes_;
  picture_ = path;
  return true;
}

bool FakeButton::UserClick() {
  if (!Reachable()) return false;
  if (on_click_) on_click_();
  // True says that the click arrived, even when no handler is set.
  return true;
}

FakeCheckBox::FakeCheckBox(FakeWindow& window, const ui::ControlLayout& layout)
    : FakeControl(window, layout), checked_(layout.checked) {}

bool FakeCheckBox::UserClick() {
  if (!Reachable()) return false;
  checked_ = !checked_;
  Fire();
  return true;
}

void FakeOptionButton::SetChecked(bool checked) {
  // The others of its container give way.
  if (checked) {
    for (const ui::ControlLayout& other : window_.Layout().controls) {
      if (other.kind == ui::Kind::OptionButton && other.name != Layout().name &&
          other.container == Layout().container) {
        // The flag is written directly, so the others change without running their click handlers.
        // Unchecking a button does not come through here and can leave its container with none
        // checked.
        dynamic_cast<FakeOptionButton&>(*window_.Find(other.name)).checked_ = false;
      }
    }
  }
  checked_ = checked;
}

bool FakeOptionButton::UserClick() {
  if (!Reachable()) return false;
  // A click on a button already checked keeps it checked, unlike a check box, and still runs the
  // handler.
  SetChecked(true);
  Fire();
  return true;
}

FakeLabel::FakeLabel(FakeWindow& window, const ui::ControlLayout& layout)
    : FakeControl(window, layout), text_(layout.caption) {}

std::string FakeLabel::AccessibleName() const {
  const std::string declared = FakeControl::AccessibleName();
  return declared.empty() ? text_ : declared;
}

FakeColumnList::FakeColumnList(FakeWindow& window, const ui::ControlLayout& layout)
    : FakeControl(window, layout), columns_(static_cast<int>(layout.items.size())) {}

void FakeColumnList::Clear() {
  rows_.clear();
  colours_.clear();
  selected_ = -1;
}

void FakeColumnList::AddRow(const std::string& tab_separated) {
  const std::vector<std::string> cells = ui::SplitCells(tab_separated, columns_);
  // Unsorted rows go to the end. Sorting happens only here, on insertion: rows already in the list
  // keep their places when sorting or the key order changes later.
  std::size_t at = rows_.size();
  if (sorted_) at = ui::SortedPosition(rows_, cells, keys_, FakeTextOrder);
  rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(at), cells);
  // Colours run parallel to the rows, so both take the insertion at the same index; otherwise
  // every row below would show its neighbour's colour.
  colours_.insert(colours_.begin() + static_cast<std::ptrdiff_t>(at), colour_);
  if (selected_ >= static_cast<int>(at)) ++selected_;
}

void FakeColumnList::SetKeyOrder(const std::string& columns) { keys_ = ui::ParseKeyOrder(columns); }

std::string FakeColumnList::KeyOrder() const { return ui::KeyOrderText(keys_); }

std::string FakeColumnList::Text(int row, int column) const {
  if (row < 0 || row >= RowCount() || column < 0 || column >= columns_) return {};
  return rows_[row][column];
}

ui::Rgb FakeColumnList::RowColour(int row) const {
  return row >= 0 && row < RowCount() ? colours_[row] : ui::Rgb{};
}

void FakeColumnList::SelectRow(int row) {
  // A row out of range keeps the present selection, where a drop list would lose it.
  if (row >= 0 && row < RowCount()) selected_ = row;
}

std::vector<std::string> FakeColumnList::Column(int column) const {
  std::vector<std::string> texts;
  for (int r = 0; r < RowCount(); ++r) texts.push_back(Text(r, column));
  return texts;
}

void FakeColumnList::UserClickHeader(int column) {
  if (!Reachable()) throw std::logic_error("list out of reach");
  if (on_header_) on_header_(column);
}

void FakeColumnList::UserSelectRow(int row) {
  if (!Reachable() || row < 0 || row >= RowCount()) throw std::logic_error("no such row");
  selected_ = row;
  if (on_row_) on_row_(row);
}

void FakeColumnList::UserDoubleClick(int row) {
  // The first click of the pair selects, so the row handler runs before the double-click handler.
  // A row out of reach throws before either.
  UserSelectRow(row);
  if (on_double_) on_double_(row);
}

FakeTabs::FakeTabs(FakeWindow& window, const ui::ControlLayout& layout)
    : FakeControl(window, layout), current_(layout.current < 0 ? 0 : layout.current) {}

// --- windows -----------------------------------------------------------------

namespace {

// Makes the fake for a described kind. Drawn art is handed over after construction, since the
// picture part does not see the layout itself.
std::unique_ptr<FakeControl> MakeControl(FakeWindow& window, const ui::ControlLayout& layout) {
  switch (layout.kind) {
    case ui::Kind::DropList:
      return std::make_unique<FakeDropList>(window, layout);
    case ui::Kind::KeywordBox:
      return std::make_unique<FakeKeywordBox>(window, layout);
    case ui::Kind::ChoiceBox:
      return std::make_unique<FakeChoiceBox>(window, layout);
    case ui::Kind::TextBox:
      return std::make_unique<FakeTextBox>(window, layout);
    case ui::Kind::PushButton:
      return std::make_unique<FakeButton>(window, layout);
    case ui::Kind::PictureButton: {
      auto button = std::make_unique<FakePictureButton>(window, layout);
      button->ShowArt(layout.art);
      return button;
    }
    case ui::Kind::CheckBox:
      return std::make_unique<FakeCheckBox>(window, layout);
    case ui::Kind::OptionButton:
      return std::make_unique<FakeOptionButton>(window, layout);
    case ui::Kind::Label:
      return std::make_unique<FakeLabel>(window, layout);
    case ui::Kind::Picture:
    case ui::Kind::Image: {
      auto image = std::make_unique<FakeImage>(window, layout);
      image->ShowArt(layout.art);
      return image;
    }
    case ui::Kind::ColumnList:
      return std::make_unique<FakeColumnList>(window, layout);
    case ui::Kind::Tabs:
      return std::make_unique<FakeTabs>(window, layout);
    case ui::Kind::Frame:
    case ui::Kind::Panel:
      return std::make_unique<FakeContainer>(window, layout);
  }
  return nullptr;
}

}  // namespace

FakeWindow::FakeWindow(FakeToolkit& toolkit, const ui::WindowLayout& layout)
    : toolkit_(toolkit),
      layout_(layout),
      caption_(layout.caption),
      place_{Pixels(layout.client.left), Pixels(layout.client.top)},
      width_(Pixels(layout.client.width)),
      height_(Pixels(layout.client.height)) {
  // Described order is stacking order: the first control lies at the back, at place 0, and each
  // later one in front of it.
  for (const ui::ControlLayout& control : layout.controls) {
    controls_.emplace(control.name, MakeControl(*this, control));
    stacking_.push_back(control.name);
  }
}

int FakeWindow::StackPlace(const std::string& control_name) const {
  const auto found = std::find(stacking_.begin(), stacking_.end(), control_name);
  return found == stacking_.end() ? -1 : static_cast<int>(found - stacking_.begin());
}

void FakeWindow::SendBack(const std::string& control_name) {
  const auto found = std::find(stacking_.begin(), stacking_.end(), control_name);
  // Rotating moves one name to the back and keeps the order of the rest: a, b, c with c sent back
  // becomes c, a, b.
  if (found != stacking_.end()) std::rotate(stacking_.begin(), found, found + 1);
}

// As on Windows, the windows it owns are destroyed with it.
FakeWindow::~FakeWindow() {
  toolkit_.Forget(this);
  // OwnedBy returns a list of its own, so the toolkit's list may shrink while each owned window
  // takes itself off it.
  for (FakeWindow* owned : toolkit_.OwnedBy(this)) owned->TakeDown();
}

// Marks the window as gone while its object lives on with whoever holds it. The flag is set before
// the owned windows are visited, so a second call ends at once.
void FakeWindow::TakeDown() {
  if (gone_) return;
  gone_ = true;
  // Hiding comes before forgetting: Hide reports the loss of activation to the toolkit's handler,
  // while Forget would clear the active window silently.
  Hide();
  toolkit_.Forget(this);
  for (FakeWindow* owned : toolkit_.OwnedBy(this)) owned->TakeDown();
}

void FakeWindow::SetOnTop(bool on_top) {
  on_top_ = on_top;
  for (FakeWindow* owned : toolkit_.OwnedBy(this)) owned->SetOnTop(on_top);
}

void FakeWindow::SetOwner(ui::Window* owner) {
  // An owner already gone counts as none. Losing the owner leaves the on-top state as it is;
  // gaining one takes over the owner's.
  owner_ = owner != nullptr && !owner->IsGone() ? owner : nullptr;
  if (owner_ != nullptr) SetOnTop(owner_->OnTop());
}

ui::Control* FakeWindow::Find(std::string_view name) {
  const auto found = controls_.find(name);
  return found == controls_.end() ? nullptr : found->second.get();
}

void FakeWindow::Show() {
  if (gone_) return;
  minimized_ = false;
  visible_ = true;
  ++shows_;
  // A disabled window is shown and counted but does not become active.
  if (enabled_) toolkit_.MakeActive(this);
}

void FakeWindow::Hide() {
  visible_ = false;
  // Nothing takes over by itself: the code gives the focus where it belongs.
  if (toolkit_.active_ == this) toolkit_.MakeActive(nullptr);
}

void FakeWindow::Activate() {
  // This also holds back a window that is gone, as it was hidden then and Show refuses it.
  if (!visible_ || !enabled_) return;
  minimized_ = false;
  toolkit_.MakeActive(this);
}

bool FakeWindow::IsActive() const { return toolkit_.active_ == this; }

void FakeWindow::SetOuterSize(int width, int height) {
  ++resizes_;
  width_ = width;
  height_ = height;
}

double FakeWindow::DpiScale() const { return toolkit_.dpi_scale; }

ui::PixelRect FakeWindow::OuterRect() const { return {place_.x, place_.y, width_, height_}; }

void FakeWindow::UserClose() {
  // Closing is left to the handler; the window does not hide by itself.
  if (on_close_) on_close_();
}

void FakeWindow::UserHover(const std::string& control_name) {
  if (on_hover_) on_hover_(control_name);
}

void FakeWindow::UserMinimize() {
  if (!visible_) throw std::logic_error("window not shown");
  // A minimized window still counts as visible, and stays active if it was.
  minimized_ = true;
}

// --- toolkit -----------------------------------------------------------------

FakeToolkit::~FakeToolkit() { disposed_.clear(); }

std::unique_ptr<ui::BuiltWindow> FakeToolkit::Build(const ui::WindowLayout& layout) {
  auto window = std::make_unique<FakeWindow>(*this, layout);
  // The caller owns the window; the list only points to it, in the order of building.
  windows_.push_back(window.get());
  return window;
}

void FakeToolkit::Dispose(std::unique_ptr<ui::BuiltWindow> window) {
  auto* fake = dynamic_cast<FakeWindow*>(window.get());
  if (fake != nullptr) {
    // The window vanishes from sight and from lookups by name at once, but its object is kept
    // until Flush or the toolkit's end, so a handler of its own that asked for this can still
    // return. The windows it owns are taken down only when it is destroyed.
    fake->Hide();
    Forget(fake);
  }
  disposed_.push_back(std::move(window));
}

FakeWindow* FakeToolkit::Window(const std::string& name) const {
  for (FakeWindow* window : windows_) {
    if (window->Name() == name) return window;
  }
  return nullptr;
}

std::vector<FakeWindow*> FakeToolkit::OwnedBy(const ui::Window* owner) const {
  std::vector<FakeWindow*> owned;
  for (FakeWindow* window : windows_) {
    if (window != owner && window->Owner() == owner) owned.push_back(window);
  }
  return owned;
}

void FakeToolkit::UserActivate(FakeWindow& window) {
  FakeWindow* target = &window;
  while (target != nullptr && !target->IsEnabled()) {
    FakeWindow* owned = nullptr;
    for (FakeWindow* other : windows_) {
      // Without a break the window built last wins among several. If A is disabled and owns B,
      // also disabled, which owns C, the activation goes on to C; where no shown window is owned,
      // nothing is activated.
      if (other->Owner() == target && other->IsVisible()) owned = other;
    }
    target = owned;
  }
  if (target != nullptr && target->IsVisible()) MakeActive(target);
}

void FakeToolkit::UserLeaves() { MakeActive(nullptr); }

void FakeToolkit::MakeActive(FakeWindow* window) {
  // Activating the active window again is no change, so the handler does not run. Otherwise the
  // new window is stored first, and the handler already sees it as active.
  if (active_ == window) return;
  active_ = window;
  if (on_active_) on_active_(window);
}

void FakeToolkit::Forget(FakeWindow* window) {
  // A window disposed of comes here again from its destructor; the second time there is nothing
  // left to erase.
  windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
  if (active_ == window) active_ = nullptr;
}

}  // namespace fendrel::testing
