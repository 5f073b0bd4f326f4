/*
 * Drives real windows for the tests: it runs the toolkit's message loop until a condition holds,
 * injects mouse and keyboard input, reads back painted pixels and answers dialogs. Input goes into
 * the system's queue, so a test pumps messages after it before looking for an effect. The fixture
 * owns the toolkit and the windows built from it, and takes the windows down first. A dialog is
 * handled from a second thread, which leaves the interface thread free to run the dialog's own
 * loop.
 */
#include "tests/win32ui/ToolkitTestSupport.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "tests/support/Bitmap.h"
#include "ui/win32/Picture.h"

namespace fendrel::ui::win32::test {

// Messages are handled and `done` asked before the clock is read, so even a limit of zero gives
// one full pass.
bool PumpUntil(Win32Toolkit& toolkit, const std::function<bool()>& done,
               std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    toolkit.ProcessWaiting();
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    // Wakes for new input or after 20 ms, so a condition that changes without any message is still
    // noticed.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
}

void Pump(Win32Toolkit& toolkit, std::chrono::milliseconds time) {
  PumpUntil(
      toolkit, [] { return false; }, time);
}

Win32BuiltWindow& Win32Of(BuiltWindow& window) { return dynamic_cast<Win32BuiltWindow&>(window); }

RECT ScreenRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

POINT Middle(const RECT& rect) {
  return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

HWND ComboList(HWND combo) {
  COMBOBOXINFO info{};
  // GetComboBoxInfo fails unless the size is filled in beforehand.
  info.cbSize = sizeof(info);
  GetComboBoxInfo(combo, &info);
  return info.hwndList;
}

POINT ListLine(HWND combo, int index) {
  HWND list = ComboList(combo);
  RECT line{};
  SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&line));
  // The list gives the line in its own client coordinates; the rectangle is mapped to the screen
  // as two points, since the pointer is placed in screen coordinates.
  MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&line), 2);
  return Middle(line);
}

POINT DropButton(HWND combo) {
  const RECT box = ScreenRect(combo);
  return POINT{box.right - 6, (box.top + box.bottom) / 2};
}

bool ListOpen(HWND combo) { return SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) != 0; }

namespace {

// The added 1 makes up for rounding when the place is turned back into a pixel. On a screen 1920
// wide, x = 100 gives 3413, which scales back to 99.99 and would truncate to 99; 3414 gives
// 100.02.
INPUT MouseInput(POINT screen, DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  // Absolute places run from 0 to 65535 over the primary screen.
  input.mi.dx = MulDiv(screen.x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
  input.mi.dy = MulDiv(screen.y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
  input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
  return input;
}

INPUT KeyInput(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

}  // namespace

void MovePointer(POINT screen) {
  INPUT input = MouseInput(screen, 0);
  SendInput(1, &input, sizeof(input));
}

// All events go in one SendInput call, so no other input can come between press and release, or
// between the two clicks of a double click.
void Click(POINT screen, bool twice) {
  std::vector<INPUT> inputs = {MouseInput(screen, 0), MouseInput(screen, MOUSEEVENTF_LEFTDOWN),
                               MouseInput(screen, MOUSEEVENTF_LEFTUP)};
  if (twice) {
    inputs.push_back(MouseInput(screen, MOUSEEVENTF_LEFTDOWN));
    inputs.push_back(MouseInput(screen, MOUSEEVENTF_LEFTUP));
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void PressKey(WORD key, std::initializer_list<WORD> held) {
  std::vector<INPUT> inputs;
  for (WORD modifier : held) inputs.push_back(KeyInput(modifier, false));
  inputs.push_back(KeyInput(key, false));
  inputs.push_back(KeyInput(key, true));
  // Modifiers are released in reverse order, after the key: held {A, B} gives A down, B down, key
  // down, key up, B up, A up. An empty list skips the loop.
  for (auto it = held.end(); it != held.begin();) inputs.push_back(KeyInput(*--it, true));
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

int AtDpi(int designed_pixels) { return ScaledPixels(designed_pixels, SystemDpi()); }

COLORREF PixelOf(HWND window, POINT client) {
  HDC dc = GetDC(window);
  const COLORREF colour = GetPixel(dc, client.x, client.y);
  ReleaseDC(window, dc);
  return colour;
}

}  // namespace fendrel::ui::win32::test

namespace fendrel::ui::win32::test {

ToolkitTest::~ToolkitTest() {
  // The windows going change the active window; the test's handler is gone.
  toolkit_.OnActiveWindowChanged(nullptr);
  // Cleared here rather than left to the member destructors, so that the toolkit can still handle
  // the messages the windows leave behind.
  windows_.clear();
  toolkit_.ProcessWaiting();
}

// The reference stays good when later windows are added, because the vector moves only the owning
// pointers. The fixture keeps the window until the test ends.
Win32BuiltWindow& ToolkitTest::Build(const WindowLayout& layout) {
  windows_.push_back(toolkit_.Build(layout));
  return Win32Of(*windows_.back());
}

// Shown, active, and painted.
Win32BuiltWindow& ToolkitTest::BuildShown(const WindowLayout& layout) {
  Win32BuiltWindow& window = Build(layout);
  window.Frame().Show();
  // The result is not looked at: if the window does not reach the foreground within the default
  // limit, the test goes on with it as it is.
  PumpUntil([&] { return GetForegroundWindow() == window.Handle(); });
  UpdateWindow(window.Handle());
  Pump();
  return window;
}

}  // namespace fendrel::ui::win32::test

namespace fendrel::ui::win32::test {

Capture::Capture(HWND window, bool whole) {
  RECT area{};
  if (whole) {
    GetWindowRect(window, &area);
    // Moved to the origin so that right and bottom are the size: 100,50,500,350 becomes
    // 0,0,400,300.
    OffsetRect(&area, -area.left, -area.top);
  } else {
    GetClientRect(window, &area);
  }
  width_ = area.right;
  height_ = area.bottom;
  BITMAPINFO info = TopDown32(width_, height_);
  void* bits = nullptr;
  HDC screen = whole ? GetWindowDC(window) : GetDC(window);
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC memory = CreateCompatibleDC(screen);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width_, height_, screen, 0, 0, SRCCOPY);
  // GDI may hold drawing calls back in a batch; the copy must be finished before the bits are read
  // directly.
  GdiFlush();
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  for (int i = 0; i < width_ * height_; ++i) {
    const std::uint32_t bgr = pixels[i];
    // The bitmap keeps red in the high byte, a COLORREF in the low one: 0x00FF8000 becomes
    // 0x000080FF.
    pixels_.push_back(RGB((bgr >> 16) & 0xFF, (bgr >> 8) & 0xFF, bgr & 0xFF));
  }
  // A bitmap cannot be deleted while it is selected into a device context, so the old one goes
  // back first.
  SelectObject(memory, old);
  DeleteDC(memory);
  DeleteObject(bitmap);
  ReleaseDC(window, screen);
}

COLORREF Capture::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
  return pixels_[static_cast<std::size_t>(y * width_ + x)];
}

// Parts of `area` beyond the capture read as CLR_INVALID, so they do not count for an ordinary
// colour.
int Capture::Count(COLORREF colour, RECT area) const {
  if (area.right <= area.left || area.bottom <= area.top) area = RECT{0, 0, width_, height_};
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) count += At(x, y) == colour ? 1 : 0;
  }
  return count;
}

// The thread starts during construction and uses this object's flags, which are declared before
// `thread_` and so are ready by then.
DialogWatcher::DialogWatcher(std::wstring title, std::function<void(HWND)> act)
    : thread_([this, title = std::move(title), act = std::move(act)] {
        const auto end = std::chrono::steady_clock::now() + 10s;
        HWND dialog = nullptr;
        while (!stop_ && std::chrono::steady_clock::now() < end) {
          dialog = FindWindowW(L"#32770", title.c_str());
          if (dialog != nullptr && IsWindowVisible(dialog)) break;
          dialog = nullptr;
          std::this_thread::sleep_for(50ms);
        }
        if (dialog == nullptr) return;
        std::this_thread::sleep_for(200ms);  // let it finish laying itself out
        act(dialog);
        const auto gone_by = std::chrono::steady_clock::now() + 5s;
        while (IsWindow(dialog) && std::chrono::steady_clock::now() < gone_by) {
          std::this_thread::sleep_for(50ms);
        }
        answered_ = !IsWindow(dialog);
        // Posted, so this thread does not wait on the dialog. The answer stays false even if the
        // cancel then closes it.
        if (!answered_) PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
      }) {}

// The flag only cuts the search short; once a dialog is found, the join waits for `act` and for up
// to 5 seconds more.
DialogWatcher::~DialogWatcher() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

// Does not set `stop_`, so with no dialog this waits out the rest of the 10 second search.
bool DialogWatcher::Answered() {
  if (thread_.joinable()) thread_.join();
  return answered_;
}

namespace {

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

// Text past 1023 characters is cut off.
std::wstring TextOfWindow(HWND window) {
  wchar_t text[1024] = {};
  SendMessageW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text));
  return text;
}

// Takes in nested children too, not just the dialog's direct ones.
std::vector<HWND> Children(HWND dialog) {
  std::vector<HWND> children;
  EnumChildWindows(
      dialog,
      [](HWND child, LPARAM list) {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&children));
  return children;
}

}  // namespace

std::vector<std::wstring> ChildTexts(HWND dialog, const std::wstring& window_class) {
  std::vector<std::wstring> texts;
  for (HWND child : Children(dialog)) {
    if (_wcsicmp(ClassOf(child).c_str(), window_class.c_str()) == 0) {
      texts.push_back(TextOfWindow(child));
    }
  }
  return texts;
}

// The first exact match wins, case and any & for an access key included.
HWND ChildWithText(HWND dialog, const std::wstring& text) {
  for (HWND child : Children(dialog)) {
    if (TextOfWindow(child) == text) return child;
  }
  return nullptr;
}

// Binary mode keeps a byte of 0x0A from being written as a line end of two bytes.
void WriteBitmap(const std::wstring& path, int width, int height, COLORREF colour) {
  const fendrel::testing::Colour rgb{GetRValue(colour), GetGValue(colour), GetBValue(colour)};
  std::ofstream file(std::filesystem::path(path), std::ios::binary | std::ios::trunc);
  file << fendrel::testing::BitmapBytes(rgb, width, height);
}

}  // namespace fendrel::ui::win32::test
