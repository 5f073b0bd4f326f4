#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/controls/Layout.h"

namespace fendrel::ui {

// What the window logic needs of a toolkit's controls. Text is UTF-8. Changes
// made through these calls report nothing; only the user's own actions reach
// the handlers, each on the interface thread. The bases are virtual so that a
// toolkit implements Control once and mixes it into every kind.

class Control {
 public:
  virtual ~Control() = default;
  virtual void SetVisible(bool visible) = 0;
  // The control's own flag: true for a shown control of a hidden window.
  virtual bool IsVisible() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool IsEnabled() const = 0;
  virtual void Focus() = 0;
  virtual bool HasFocus() const = 0;
  // Behind its sibling controls.
  virtual void SendToBack() = 0;
};

// A drop-down list that keeps itself sorted; nothing is selected after Add.
class DropList : public virtual Control {
 public:
  virtual void Clear() = 0;
  virtual void Add(const std::string& line) = 0;
  // Adds each line as Add does; a toolkit may draw the list once at the end.
  virtual void AddLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) Add(line);
  }
  virtual int Count() const = 0;
  virtual std::string Line(int index) const = 0;
  virtual int Current() const = 0;  // -1: no line selected
  virtual void SetCurrent(int index) = 0;
  // The user chose a line (mouse or keyboard); Current() is that line.
  virtual void OnUserChoice(std::function<void()> handler) = 0;
};

// The keyword box: a text field over a list that shows the search history.
class KeywordBox : public virtual Control {
 public:
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
  // Replaces the list; the typed text and its cursor stay.
  virtual void SetItems(const std::vector<std::string>& items) = 0;
  virtual std::vector<std::string> Items() const = 0;
  // Once per press of Enter without Ctrl, Shift or Alt; the key goes on as usual.
  virtual void OnEnter(std::function<void()> handler) = 0;
};

// An editable box over a list of choices (the start-up box).
class ChoiceBox : public virtual Control {
 public:
  virtual void Clear() = 0;  // the list; the text stays
  virtual void Add(const std::string& line) = 0;
  virtual int Count() const = 0;
  virtual std::string Line(int index) const = 0;
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
  // The user picked a line from the list (mouse or arrow keys); Text() is it.
  // Typing, Enter or leaving the box after typing a line's text never counts.
  virtual void OnChoice(std::function<void()> handler) = 0;
};

class TextBox : public virtual Control {
 public:
  virtual std::string Text() const = 0;
  // The cursor goes after the text, so a text longer than the box shows its end.
  virtual void SetText(const std::string& text) = 0;
};

// Push buttons and picture buttons: a click by mouse, Space or Enter.
class Button : public virtual Control {
 public:
  virtual void OnClick(std::function<void()> handler) = 0;
};

// Controls that show a picture loaded from a file.
class PictureHolder {
 public:
  virtual ~PictureHolder() = default;
  // False, with the shown picture kept, when the file holds no picture.
  virtual bool LoadPicture(const std::string& path) = 0;
  virtual void ClearPicture() = 0;
  virtual bool HasPicture() const = 0;
};

class PictureButton : public virtual Button, public virtual PictureHolder {
 public:
  // What screen readers call it from now on, in place of the declared name:
  // a picture may stand for something that changes.
  virtual void SetAccessibleName(const std::string& name) = 0;
};

class CheckBox : public virtual Control {
 public:
  virtual bool Checked() const = 0;
  virtual void SetChecked(bool checked) = 0;
  // A click by the user; Checked() is already the new state.
  virtual void OnClick(std::function<void()> handler) = 0;
};

// SetChecked(false) may leave no option of a group selected.
class OptionButton : public virtual CheckBox {};

class Label : public virtual Control {
 public:
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
};

class Image : public virtual Control, public virtual PictureHolder {};

// Rows of cells under clickable headers, one selected row at a time. Rows are
// numbered from 0 in display order. With sorting on, a row goes where the key
// order puts it as it is added (see ColumnOrder.h); the sort state outlives
// Clear().
class ColumnList : public virtual Control {
 public:
  virtual void Clear() = 0;
  virtual void SetRowColour(Rgb colour) = 0;  // for the rows added next
  virtual void AddRow(const std::string& tab_separated) = 0;
  virtual void SetSorted(bool on) = 0;
  virtual bool Sorted() const = 0;
  virtual void SetKeyOrder(const std::string& columns) = 0;  // "1,2,0"
  virtual std::string KeyOrder() const = 0;
  virtual int RowCount() const = 0;
  virtual std::string Text(int row, int column) const = 0;
  virtual Rgb RowColour(int row) const = 0;
  virtual int SelectedRow() const = 0;  // -1: none
  virtual void SelectRow(int row) = 0;
  virtual void OnHeaderClick(std::function<void(int column)> handler) = 0;
  virtual void OnRowSelected(std::function<void(int row)> handler) = 0;  // mouse or keyboard
  virtual void OnRowDoubleClick(std::function<void(int row)> handler) = 0;
};

class Tabs : public virtual Control {
 public:
  virtual int Current() const = 0;
  virtual void SetCurrent(int page) = 0;
};

struct PixelPoint {
  int x = 0;
  int y = 0;
  bool operator==(const PixelPoint&) const = default;
};

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect&) const = default;
};

// A top-level window. Sizes and places are outer pixels, frame and caption
// included, as a window is placed on the desktop; a minimized window gives
// the place and size it comes back to.
class Window {
 public:
  virtual ~Window() = default;
  virtual void Show() = 0;  // shown and made the active window
  virtual void Hide() = 0;
  virtual bool IsVisible() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool IsEnabled() const = 0;
  virtual void Activate() = 0;  // restored if minimized, raised and given the focus
  virtual bool IsActive() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual std::string Caption() const = 0;
  // Above other programs' windows or back among them; the windows it owns
  // follow, and so do the windows they own.
  virtual void SetOnTop(bool on_top) = 0;
  virtual bool OnTop() const = 0;
  // Places on the screen in its pixels; a size as designed, in pixels of 15
  // twips, which the toolkit scales with the window's dots per inch.
  virtual void MoveTo(PixelPoint place) = 0;
  virtual PixelPoint Position() const = 0;
  virtual void SetOuterSize(int width, int height) = 0;
  virtual PixelRect OuterRect() const = 0;
  // The screen's pixels per designed pixel where the window is: its dots per
  // inch over 96, or 1 where the toolkit's own pixels scale already.
  virtual double DpiScale() const { return 1.0; }
  // Stays above `owner`, out of the task bar, and on top while `owner` is.
  // The owner's destruction (its disposal, once the handler that let it go
  // has returned) destroys this window with it, shown or hidden, and the
  // windows it owns in turn.
  virtual void SetOwner(Window* owner) = 0;
  // Destroyed by the system other than by Dispose, with its owner: it shows
  // no more and is never reported active; only its disposal is left, and a
  // new need builds a new window.
  virtual bool IsGone() const = 0;
  // The system's close command (close box, Alt+F4, the session): the window
  // stays unless the handler lets it go.
  virtual void OnCloseCommand(std::function<void()> handler) = 0;
};

}  // namespace fendrel::ui
