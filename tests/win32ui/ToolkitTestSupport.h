#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/win32/WideText.h"
#include "tests/support/TempFolder.h"
#include "ui/win32/Dpi.h"
#include "ui/win32/Win32BuiltWindow.h"
#include "ui/win32/Win32Toolkit.h"

namespace fendrel::ui::win32::test {

using namespace std::chrono_literals;

// Lets the toolkit handle its messages until `done` holds or the time is up;
// gives `done`'s last answer.
bool PumpUntil(Win32Toolkit& toolkit, const std::function<bool()>& done,
               std::chrono::milliseconds limit = 3000ms);
// Lets the toolkit handle its messages for a while.
void Pump(Win32Toolkit& toolkit, std::chrono::milliseconds time = 150ms);

Win32BuiltWindow& Win32Of(BuiltWindow& window);

// A control's rectangle on the screen, and its middle.
RECT ScreenRect(HWND window);
POINT Middle(const RECT& rect);

// A combo box's drop-down list window; the middle of its line `index` on the
// screen; its drop-down button; whether the list is open.
HWND ComboList(HWND combo);
POINT ListLine(HWND combo, int index);
POINT DropButton(HWND combo);
bool ListOpen(HWND combo);

// Real input, as the system's input queue receives it from the devices.
void MovePointer(POINT screen);
void Click(POINT screen, bool twice = false);
void PressKey(WORD key, std::initializer_list<WORD> held = {});

// The colour of a pixel of a shown window, from what it has painted.
COLORREF PixelOf(HWND window, POINT client);

// Designed pixels at the display's dots per inch (the suite runs at 96, 144
// and 192), as the test's windows are drawn.
int AtDpi(int designed_pixels);

}  // namespace fendrel::ui::win32::test

namespace fendrel::ui::win32::test {

// A toolkit of its own for each test and the windows the test builds.
class ToolkitTest : public ::testing::Test {
 protected:
  ~ToolkitTest() override;

  Win32BuiltWindow& Build(const WindowLayout& layout);
  Win32BuiltWindow& BuildShown(const WindowLayout& layout);
  HWND HandleOf(BuiltWindow& window, std::string_view control) {
    return Win32Of(window).ControlHandle(control);
  }
  template <typename W, typename I>
  HWND HandleOf(BuiltWindow& window, ControlName<W, I> control) {
    return HandleOf(window, control.text);
  }
  bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 3000ms) {
    return test::PumpUntil(toolkit_, done, limit);
  }
  void Pump(std::chrono::milliseconds time = 150ms) { test::Pump(toolkit_, time); }

  Win32Toolkit toolkit_;
  std::vector<std::unique_ptr<BuiltWindow>> windows_;
};

}  // namespace fendrel::ui::win32::test

namespace fendrel::ui::win32::test {

// The client area of a shown window as it is painted, pixel by pixel; with
// `whole`, the whole window, frame included, from its top left corner.
class Capture {
 public:
  explicit Capture(HWND window, bool whole = false);
  int Width() const { return width_; }
  int Height() const { return height_; }
  COLORREF At(int x, int y) const;
  // How many pixels of `area` (client coordinates; whole area when empty) have the colour.
  int Count(COLORREF colour, RECT area = {}) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<COLORREF> pixels_;
};

// A dialog of this program (a message box, the file dialog) that comes up
// on the interface thread, handled from another thread: `act` runs once it
// shows, and should answer it. A dialog still up after that is closed, so a
// test fails instead of waiting for ever. Joins in its destructor.
class DialogWatcher {
 public:
  DialogWatcher(std::wstring title, std::function<void(HWND dialog)> act);
  ~DialogWatcher();
  // Found, and gone after `act`; waits for the watch to end.
  bool Answered();

 private:
  std::atomic<bool> answered_{false};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// The texts of a dialog's child windows of one class ("Button", "Static").
std::vector<std::wstring> ChildTexts(HWND dialog, const std::wstring& window_class);
HWND ChildWithText(HWND dialog, const std::wstring& text);

using fendrel::testing::TempFolder;

// A 24-bit bitmap file of one colour.
void WriteBitmap(const std::wstring& path, int width, int height, COLORREF colour);

}  // namespace fendrel::ui::win32::test
