#pragma once

// A toolkit without a display: every control keeps its state in memory, and
// the test plays the user (clicks, picks, typing, Enter, the close command,
// activating a window). Built from the same window descriptions as the real
// toolkits, so a control the logic asks for must be described.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

#include "ui/common/FileDialog.h"
#include "ui/controls/Toolkit.h"

namespace fendrel::testing {

class FakeToolkit;
class FakeWindow;

// Texts in the order a sorted list keeps them: letter case and the accents of
// Latin-1 decide only between texts that differ in nothing else, upper case
// first. Other characters beyond ASCII compare by code point.
int FakeTextOrder(const std::string& a, const std::string& b);

class FakeControl : public virtual ui::Control {
 public:
  FakeControl(FakeWindow& window, const ui::ControlLayout& layout);

  void SetVisible(bool visible) override { visible_ = visible; }
  bool IsVisible() const override { return visible_; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool IsEnabled() const override { return enabled_; }
  void Focus() override;
  bool HasFocus() const override;
  void SendToBack() override;

  const ui::ControlLayout& Layout() const { return layout_; }
  // What screen readers get of it: the name its layout gives it, and its help text.
  virtual std::string AccessibleName() const { return ui::AccessibleName(layout_); }
  std::string AccessibleDescription() const { return layout_.help; }
  int SentToBack() const { return sent_to_back_; }
  // Whether the user can reach it: shown and enabled in a shown, enabled window.
  bool Reachable() const;

 protected:
  FakeWindow& window_;

 private:
  const ui::ControlLayout& layout_;
  bool visible_;
  bool enabled_;
  int sent_to_back_ = 0;
};

class FakeDropList : public FakeControl, public ui::DropList {
 public:
  using FakeControl::FakeControl;
  void Clear() override;
  void Add(const std::string& line) override;
  int Count() const override { return static_cast<int>(lines_.size()); }
  std::string Line(int index) const override;
  int Current() const override { return current_; }
  void SetCurrent(int index) override;
  void OnUserChoice(std::function<void()> handler) override { on_choice_ = std::move(handler); }

  const std::vector<std::string>& Lines() const { return lines_; }
  std::string CurrentText() const { return current_ < 0 ? std::string() : lines_[current_]; }
  void UserChoose(int index);
  void UserChoose(const std::string& line);
  // Opens the list, passes over a line and closes it without a choice.
  void UserDismiss(int passed_over);

 private:
  std::vector<std::string> lines_;
  int current_ = -1;
  std::function<void()> on_choice_;
};

class FakeKeywordBox : public FakeControl, public ui::KeywordBox {
 public:
  using FakeControl::FakeControl;
  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override { text_ = text; }
  void SetItems(const std::vector<std::string>& items) override { items_ = items; }
  std::vector<std::string> Items() const override { return items_; }
  void OnEnter(std::function<void()> handler) override { on_enter_ = std::move(handler); }

  void UserType(const std::string& text);
  void UserPressEnter();

 private:
  std::string text_;
  std::vector<std::string> items_;
  std::function<void()> on_enter_;
};

class FakeChoiceBox : public FakeControl, public ui::ChoiceBox {
 public:
  using FakeControl::FakeControl;
  void Clear() override { lines_.clear(); }
  void Add(const std::string& line) override { lines_.push_back(line); }
  int Count() const override { return static_cast<int>(lines_.size()); }
  std::string Line(int index) const override;
  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override { text_ = text; }
  void OnChoice(std::function<void()> handler) override { on_choice_ = std::move(handler); }

  const std::vector<std::string>& Lines() const { return lines_; }
  void UserType(const std::string& text);
  void UserPick(int index);

 private:
  std::vector<std::string> lines_;
  std::string text_;
  std::function<void()> on_choice_;
};

class FakeTextBox : public FakeControl, public ui::TextBox {
 public:
  using FakeControl::FakeControl;
  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override { text_ = text; }
  void UserType(const std::string& text);

 private:
  std::string text_;
};

// Pictures are bitmap files: a file that is there and begins with "BM" loads.
class FakePicture : public virtual ui::PictureHolder {
 public:
  bool LoadPicture(const std::string& path) override;
  void ClearPicture() override { picture_.clear(); }
  bool HasPicture() const override { return !picture_.empty(); }
  // A picture drawn into the program shows from the start, as on the toolkits.
  void ShowArt(ui::Art art);

  const std::string& PicturePath() const { return picture_; }
  int Decodes() const { return decodes_; }

 private:
  std::string picture_;  // the file the shown picture came from
  int decodes_ = 0;
};

class FakeButton : public FakeControl, public virtual ui::Button {
 public:
  using FakeControl::FakeControl;
  void OnClick(std::function<void()> handler) override { on_click_ = std::move(handler); }
  // Runs the handler when the user could reach the button; false otherwise.
  bool UserClick();

 private:
  std::function<void()> on_click_;
};

class FakePictureButton : public FakeButton, public FakePicture, public ui::PictureButton {
 public:
  FakePictureButton(FakeWindow& window, const ui::ControlLayout& layout)
      : FakeButton(window, layout), accessible_name_(ui::AccessibleName(layout)) {}
  void SetAccessibleName(const std::string& name) override { accessible_name_ = name; }
  std::string AccessibleName() const override { return accessible_name_; }

 private:
  std::string accessible_name_;
};

class FakeCheckBox : public FakeControl, public virtual ui::CheckBox {
 public:
  FakeCheckBox(FakeWindow& window, const ui::ControlLayout& layout);
  bool Checked() const override { return checked_; }
  void SetChecked(bool checked) override { checked_ = checked; }
  void OnClick(std::function<void()> handler) override { on_click_ = std::move(handler); }
  virtual bool UserClick();

 protected:
  void Fire() {
    if (on_click_) on_click_();
  }
  bool checked_;

 private:
  std::function<void()> on_click_;
};

class FakeOptionButton : public FakeCheckBox, public ui::OptionButton {
 public:
  using FakeCheckBox::FakeCheckBox;
  void SetChecked(bool checked) override;
  bool UserClick() override;
};

class FakeLabel : public FakeControl, public ui::Label {
 public:
  FakeLabel(FakeWindow& window, const ui::ControlLayout& layout);
  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override { text_ = text; }
  // Without a declared name, the text it shows.
  std::string AccessibleName() const override;

 private:
  std::string text_;
};

class FakeImage : public FakeControl, public FakePicture, public ui::Image {
 public:
  using FakeControl::FakeControl;
};

class FakeColumnList : public FakeControl, public ui::ColumnList {
 public:
  FakeColumnList(FakeWindow& window, const ui::ControlLayout& layout);
  void Clear() override;
  void SetRowColour(ui::Rgb colour) override { colour_ = colour; }
  void AddRow(const std::string& tab_separated) override;
  void SetSorted(bool on) override { sorted_ = on; }
  bool Sorted() const override { return sorted_; }
  void SetKeyOrder(const std::string& columns) override;
  std::string KeyOrder() const override;
  int RowCount() const override { return static_cast<int>(rows_.size()); }
  std::string Text(int row, int column) const override;
  ui::Rgb RowColour(int row) const override;
  int SelectedRow() const override { return selected_; }
  void SelectRow(int row) override;
  void OnHeaderClick(std::function<void(int)> handler) override { on_header_ = std::move(handler); }
  void OnRowSelected(std::function<void(int)> handler) override { on_row_ = std::move(handler); }
  void OnRowDoubleClick(std::function<void(int)> handler) override {
    on_double_ = std::move(handler);
  }

  // Column `column` of every row, top to bottom.
  std::vector<std::string> Column(int column) const;
  void UserClickHeader(int column);
  void UserSelectRow(int row);
  void UserDoubleClick(int row);

 private:
  int columns_;
  std::vector<std::vector<std::string>> rows_;
  std::vector<ui::Rgb> colours_;
  ui::Rgb colour_{};
  bool sorted_ = false;
  std::vector<int> keys_;
  int selected_ = -1;
  std::function<void(int)> on_header_;
  std::function<void(int)> on_row_;
  std::function<void(int)> on_double_;
};

class FakeTabs : public FakeControl, public ui::Tabs {
 public:
  FakeTabs(FakeWindow& window, const ui::ControlLayout& layout);
  int Current() const override { return current_; }
  void SetCurrent(int page) override { current_ = page; }

 private:
  int current_;
};

// Frames and panels: containers without behaviour.
class FakeContainer : public FakeControl {
 public:
  using FakeControl::FakeControl;
};

class FakeWindow : public ui::BuiltWindow, public ui::Window {
 public:
  FakeWindow(FakeToolkit& toolkit, const ui::WindowLayout& layout);
  ~FakeWindow() override;

  // BuiltWindow
  ui::Window& Frame() override { return *this; }
  const ui::WindowLayout& Layout() const override { return layout_; }
  ui::Control* Find(std::string_view name) override;
  void OnHover(std::function<void(const std::string&)> handler) override {
    on_hover_ = std::move(handler);
  }

  // Window
  void Show() override;
  void Hide() override;
  bool IsVisible() const override { return visible_; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool IsEnabled() const override { return enabled_; }
  void Activate() override;
  bool IsActive() const override;
  void SetCaption(const std::string& caption) override { caption_ = caption; }
  std::string Caption() const override { return caption_; }
  void SetOnTop(bool on_top) override;
  bool OnTop() const override { return on_top_; }
  void MoveTo(ui::PixelPoint place) override { place_ = place; }
  ui::PixelPoint Position() const override { return place_; }
  void SetOuterSize(int width, int height) override;
  ui::PixelRect OuterRect() const override;
  double DpiScale() const override;
  void SetOwner(ui::Window* owner) override;
  bool IsGone() const override { return gone_; }
  void OnCloseCommand(std::function<void()> handler) override { on_close_ = std::move(handler); }

  // The fake behind a declared name; T is the fake of the name's interface.
  template <typename T, typename W, typename I>
  T& Fake(ui::ControlName<W, I> name) {
    static_assert(std::is_base_of_v<I, T>, "the fake of another kind of control");
    return dynamic_cast<T&>(*Find(name.text));
  }
  ui::Window* Owner() const { return owner_; }
  FakeControl* Focused() const { return focused_; }
  void SetFocused(FakeControl* control) { focused_ = control; }
  const std::string& Name() const { return layout_.name; }
  int Shows() const { return shows_; }
  int Resizes() const { return resizes_; }
  FakeToolkit& Toolkit() { return toolkit_; }

  bool IsMinimized() const { return minimized_; }
  // Its owner went: it is gone with it.
  void TakeDown();

  // The user's ways in.
  void UserClose();
  void UserHover(const std::string& control_name);
  // Minimized from the frame; it keeps its place for when it comes back.
  void UserMinimize();

  // A control's place among the window's controls, 0 at the back.
  int StackPlace(const std::string& control_name) const;
  void SendBack(const std::string& control_name);

 private:
  FakeToolkit& toolkit_;
  const ui::WindowLayout& layout_;
  std::map<std::string, std::unique_ptr<FakeControl>, std::less<>> controls_;
  std::vector<std::string> stacking_;  // from the back: made later, in front
  std::string caption_;
  bool visible_ = false;
  bool enabled_ = true;
  bool on_top_ = false;
  bool minimized_ = false;
  bool gone_ = false;
  ui::PixelPoint place_;
  int width_;
  int height_;
  ui::Window* owner_ = nullptr;
  FakeControl* focused_ = nullptr;
  int shows_ = 0;
  int resizes_ = 0;
  std::function<void()> on_close_;
  std::function<void(const std::string&)> on_hover_;
};

class FakeToolkit : public ui::Toolkit {
 public:
  FakeToolkit(UserPrompt& prompt, FileDialog& files) : prompt_(prompt), files_(files) {}
  ~FakeToolkit() override;

  std::unique_ptr<ui::BuiltWindow> Build(const ui::WindowLayout& layout) override;
  void Dispose(std::unique_ptr<ui::BuiltWindow> window) override;
  void OnActiveWindowChanged(std::function<void(ui::Window*)> handler) override {
    on_active_ = std::move(handler);
  }
  std::vector<ui::PixelRect> ScreenAreas() const override { return screens; }
  UserPrompt& Prompt() override { return prompt_; }
  FileDialog& Files() override { return files_; }
  int Run() override { return 0; }
  void Quit() override { ++quits; }
  // Kept until RunPosted; from any thread.
  void Post(std::function<void()> task) override {
    std::lock_guard<std::mutex> lock(posted_mutex_);
    posted_.push_back(std::move(task));
  }

  // What the event loop does once the handler on the stack has returned.
  void Flush() { disposed_.clear(); }
  // What the event loop does with the tasks posted so far; how many it ran.
  int RunPosted() {
    std::vector<std::function<void()>> due;
    {
      std::lock_guard<std::mutex> lock(posted_mutex_);
      due.swap(posted_);
    }
    for (const auto& task : due) task();
    return static_cast<int>(due.size());
  }

  // The built windows that still exist, by their description's name.
  FakeWindow* Window(const std::string& name) const;
  // The built windows `owner` owns.
  std::vector<FakeWindow*> OwnedBy(const ui::Window* owner) const;
  FakeWindow* Active() const { return active_; }
  // The user clicks a window: as on Windows, a disabled window hands the
  // activation to the enabled window it owns, shown on top of it.
  void UserActivate(FakeWindow& window);
  // Another application becomes active.
  void UserLeaves();

  std::vector<ui::PixelRect> screens{{0, 0, 1024, 768}};
  // The screen's pixels per designed pixel, as on a screen of 144 dots per inch for 1.5.
  double dpi_scale = 1.0;
  int quits = 0;

 private:
  friend class FakeWindow;
  void MakeActive(FakeWindow* window);
  void Forget(FakeWindow* window);

  UserPrompt& prompt_;
  FileDialog& files_;
  std::vector<FakeWindow*> windows_;
  std::vector<std::unique_ptr<ui::BuiltWindow>> disposed_;
  FakeWindow* active_ = nullptr;
  std::function<void(ui::Window*)> on_active_;
  std::mutex posted_mutex_;
  std::vector<std::function<void()>> posted_;
};

}  // namespace fendrel::testing
