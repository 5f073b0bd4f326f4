#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "ui/controls/Toolkit.h"

namespace fendrel::ui::win32 {

class Win32BuiltWindow;
class Win32UserPrompt;
class Win32FileDialog;

// The windows in the system's own controls: user32, comctl32, comdlg32 and
// gdi32, wide-character throughout.
class Win32Toolkit : public Toolkit {
 public:
  Win32Toolkit();
  ~Win32Toolkit() override;
  Win32Toolkit(const Win32Toolkit&) = delete;
  Win32Toolkit& operator=(const Win32Toolkit&) = delete;

  std::unique_ptr<BuiltWindow> Build(const WindowLayout& layout) override;
  void Dispose(std::unique_ptr<BuiltWindow> window) override;
  void OnActiveWindowChanged(std::function<void(Window*)> handler) override {
    on_active_changed_ = std::move(handler);
  }
  std::vector<PixelRect> ScreenAreas() const override;
  UserPrompt& Prompt() override;
  FileDialog& Files() override;
  int Run() override;
  void Quit() override;
  void Post(std::function<void()> task) override;

  // Handles the messages waiting now as Run would, then returns.
  void ProcessWaiting();

  // The run ends by itself once the main strip is first painted, without its
  // close routine: for start-up measurements and robustness runs.
  void EndAfterFirstPaint() { end_after_first_paint_ = true; }

  // The program ends when the run does: the windows are then left to the
  // system, which takes them away with the process, at once, rather than
  // destroyed one by one, each telling its controls and the window manager.
  void EndProgramWithRun() { end_program_with_run_ = true; }
  bool WindowsLeftToSystem() const { return windows_left_; }

  // For the built windows: made when the first tool dialog is.
  HWND DialogOwner();
  void Register(Win32BuiltWindow& window);
  void Unregister(Win32BuiltWindow& window);
  void WindowActivated(Window& window);
  void ApplicationDeactivated();

 private:
  void Handle(MSG& message);
  Win32BuiltWindow* BuiltWindowOf(HWND window) const;
  void ReportActive(const void* identity, Window* window);
  void DestroyDisposed();
  void RunPosted();
  static LRESULT CALLBACK Messages(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

  // Posted tasks, the end of the run and its timer: a window of no screen.
  HWND messages_ = nullptr;
  HWND dialog_owner_ = nullptr;
  std::vector<Win32BuiltWindow*> windows_;
  std::vector<std::unique_ptr<BuiltWindow>> disposed_;
  std::function<void(Window*)> on_active_changed_;
  // What was reported last: a window, null for none, or a window now gone.
  const void* reported_active_ = nullptr;
  bool reported_any_ = false;
  bool quitting_ = false;
  bool end_after_first_paint_ = false;
  bool end_program_with_run_ = false;
  bool windows_left_ = false;
  std::mutex posted_mutex_;
  std::vector<std::function<void()>> posted_;
  std::unique_ptr<Win32UserPrompt> prompt_;
  std::unique_ptr<Win32FileDialog> files_;
};

std::unique_ptr<Toolkit> CreateWin32Toolkit();

}  // namespace fendrel::ui::win32
