#include "ui/win32/Win32Toolkit.h"

#include <commctrl.h>

#include <algorithm>

#include "platform/StartTrace.h"
#include "ui/win32/ControlSite.h"
#include "ui/win32/Stacking.h"
#include "ui/win32/Win32BuiltWindow.h"
#include "ui/win32/Win32FileDialog.h"
#include "ui/win32/Win32UserPrompt.h"

namespace fendrel::ui::win32 {

namespace {

// Stands for a reported window that has since been destroyed.
const char kGoneWindow = 0;

constexpr UINT_PTR kEndAfterPaintTimer = 1;
constexpr UINT kRunPosted = WM_APP + 1;
constexpr wchar_t kMessagesClass[] = L"FendrelMessages";

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM areas_pointer) {
  auto& areas = *reinterpret_cast<std::vector<std::pair<bool, PixelRect>>*>(areas_pointer);
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  if (GetMonitorInfoW(monitor, &info)) {
    const RECT& work = info.rcWork;
    areas.emplace_back(
        (info.dwFlags & MONITORINFOF_PRIMARY) != 0,
        PixelRect{work.left, work.top, work.right - work.left, work.bottom - work.top});
  }
  return TRUE;
}

}  // namespace

Win32Toolkit::Win32Toolkit()
    : prompt_(std::make_unique<Win32UserPrompt>()), files_(std::make_unique<Win32FileDialog>()) {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof(controls);
  controls.dwICC = ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES;
  InitCommonControlsEx(&controls);
  // Posted tasks reach it through any message loop, a message box's too. A
  // window of the screen would cost the start a window of the X server. A
  // pop-up is made without the limits of an overlapped window's size, which
  // it would never use: under Wine those ask for the monitors (0.9 ms).
  RegisterOwnClass(kMessagesClass, &Messages, nullptr);
  messages_ = CreateWindowExW(0, kMessagesClass, L"", WS_POPUP, 0, 0, 0, 0, HWND_MESSAGE,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
  SetWindowLongPtrW(messages_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Win32Toolkit::~Win32Toolkit() {
  // Windows still going may change the active window; nobody is told now.
  on_active_changed_ = nullptr;
  disposed_.clear();
  SetWindowLongPtrW(messages_, GWLP_USERDATA, 0);
  if (windows_left_) return;
  DestroyWindow(messages_);
  if (dialog_owner_ != nullptr) DestroyWindow(dialog_owner_);
}

// Tool dialogs are owned from the start, so they never show in the task bar.
HWND Win32Toolkit::DialogOwner() {
  if (dialog_owner_ == nullptr) {
    dialog_owner_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                    GetModuleHandleW(nullptr), nullptr);
  }
  return dialog_owner_;
}

void Win32Toolkit::Post(std::function<void()> task) {
  {
    std::lock_guard<std::mutex> lock(posted_mutex_);
    posted_.push_back(std::move(task));
  }
  PostMessageW(messages_, kRunPosted, 0, 0);
}

void Win32Toolkit::RunPosted() {
  std::vector<std::function<void()>> due;
  {
    std::lock_guard<std::mutex> lock(posted_mutex_);
    due.swap(posted_);
  }
  for (const std::function<void()>& task : due) task();
}

LRESULT CALLBACK Win32Toolkit::Messages(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* toolkit = reinterpret_cast<Win32Toolkit*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == kRunPosted && toolkit != nullptr) {
    toolkit->RunPosted();
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

std::unique_ptr<BuiltWindow> Win32Toolkit::Build(const WindowLayout& layout) {
  return std::make_unique<Win32BuiltWindow>(*this, layout);
}

void Win32Toolkit::Dispose(std::unique_ptr<BuiltWindow> window) {
  if (!window) return;
  disposed_.push_back(std::move(window));
  // The message loop destroys it once the handler has returned.
  PostMessageW(messages_, WM_NULL, 0, 0);
}

void Win32Toolkit::DestroyDisposed() {
  while (!disposed_.empty()) {
    std::vector<std::unique_ptr<BuiltWindow>> going;
    going.swap(disposed_);
    going.clear();
  }
}

std::vector<PixelRect> Win32Toolkit::ScreenAreas() const {
  std::vector<std::pair<bool, PixelRect>> found;
  EnumDisplayMonitors(nullptr, nullptr, &AddMonitor, reinterpret_cast<LPARAM>(&found));
  std::stable_partition(found.begin(), found.end(), [](const auto& area) { return area.first; });
  std::vector<PixelRect> areas;
  for (const auto& area : found) areas.push_back(area.second);
  return areas;
}

UserPrompt& Win32Toolkit::Prompt() { return *prompt_; }

FileDialog& Win32Toolkit::Files() { return *files_; }

int Win32Toolkit::Run() {
  MSG message{};
  while (!quitting_) {
    ApplyStacking();
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0 || got == -1) break;
    Handle(message);
  }
  quitting_ = false;
  if (end_program_with_run_) windows_left_ = true;
  return 0;
}

void Win32Toolkit::Quit() {
  quitting_ = true;
  PostMessageW(messages_, WM_NULL, 0, 0);
}

void Win32Toolkit::ProcessWaiting() {
  ApplyStacking();
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    Handle(message);
  }
  DestroyDisposed();
}

// Every message of the program passes here: pointer moves over a built
// window are reported by control name, and the dialog keys (Tab, the arrows,
// Enter on a button) work in every built window.
void Win32Toolkit::Handle(MSG& message) {
  ApplyStacking();
  Win32BuiltWindow* built =
      message.hwnd != nullptr ? BuiltWindowOf(GetAncestor(message.hwnd, GA_ROOT)) : nullptr;
  if (built != nullptr && message.message == WM_MOUSEMOVE) built->PointerAt(message.pt);
  if (end_after_first_paint_ && built != nullptr && message.message == WM_PAINT &&
      built->Layout().style == WindowStyle::MainStrip) {
    // A timer comes only when no window waits for its paint: by then every
    // control of the strip has drawn itself.
    end_after_first_paint_ = false;
    platform::TraceStep("first paint of the strip");
    SetTimer(messages_, kEndAfterPaintTimer, 0, nullptr);
  }
  if (message.hwnd == messages_ && message.message == WM_TIMER &&
      message.wParam == kEndAfterPaintTimer) {
    KillTimer(messages_, kEndAfterPaintTimer);
    platform::TraceStep("every control painted");
    Quit();
    return;
  }
  if (built != nullptr && message.message == WM_KEYDOWN && message.wParam == VK_TAB &&
      built->TabKey(message)) {
    DestroyDisposed();
    return;
  }
  if (built == nullptr || !IsDialogMessageW(built->Handle(), &message)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  DestroyDisposed();
}

Win32BuiltWindow* Win32Toolkit::BuiltWindowOf(HWND window) const {
  const auto found =
      std::find_if(windows_.begin(), windows_.end(),
                   [window](Win32BuiltWindow* built) { return built->Handle() == window; });
  return found == windows_.end() ? nullptr : *found;
}

void Win32Toolkit::Register(Win32BuiltWindow& window) { windows_.push_back(&window); }

void Win32Toolkit::Unregister(Win32BuiltWindow& window) {
  windows_.erase(std::remove(windows_.begin(), windows_.end(), &window), windows_.end());
  if (reported_active_ == &window.Frame()) reported_active_ = &kGoneWindow;
}

void Win32Toolkit::WindowActivated(Window& window) { ReportActive(&window, &window); }

// Message boxes and file dialogs of the program leave the report as it was;
// only another application's window counts as none.
void Win32Toolkit::ApplicationDeactivated() { ReportActive(nullptr, nullptr); }

void Win32Toolkit::ReportActive(const void* identity, Window* window) {
  if (reported_any_ && identity == reported_active_) return;
  reported_any_ = true;
  reported_active_ = identity;
  if (on_active_changed_) on_active_changed_(window);
}

std::unique_ptr<Toolkit> CreateWin32Toolkit() { return std::make_unique<Win32Toolkit>(); }

}  // namespace fendrel::ui::win32
