#include "platform/win32/Win32InstanceClaim.h"

#include <algorithm>

#include "platform/win32/WideText.h"

namespace fendrel::platform {

namespace {

std::wstring FullPath(const std::wstring& path) {
  // The first call returns the size with the terminator, the second the length without it: for
  // "C:\a.ini" 9 and then 8. A length not below the size means the result no longer fitted, and
  // the path is returned as it came.
  const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (size == 0) return path;
  std::wstring full(size, L'\0');
  const DWORD length = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) return path;
  full.resize(length);
  return full;
}

// The folder's long name: a short 8.3 spelling names the same folder.
std::wstring LongPath(const std::wstring& path) {
  const DWORD size = GetLongPathNameW(path.c_str(), nullptr, 0);
  // Fails when the folder does not exist; the spelling given is then kept.
  if (size == 0) return path;
  std::wstring long_path(size, L'\0');
  const DWORD length = GetLongPathNameW(path.c_str(), long_path.data(), size);
  if (length == 0 || length >= size) return path;
  long_path.resize(length);
  return long_path;
}

}  // namespace

std::string NormalizedSettingsPath(const std::string& settings_path) {
  std::wstring path = win32::Widen(settings_path);
  for (wchar_t& c : path) {
    if (c == L'/') c = L'\\';
  }
  path = FullPath(path);
  const std::size_t slash = path.find_last_of(L'\\');
  // A short spelling differs from the long one only where the system made an
  // alias, which has a tilde; looking the long name up reads every folder on
  // the way.
  if (slash != std::wstring::npos && slash > 0 && path.find(L'~') < slash) {
    path = LongPath(path.substr(0, slash)) + path.substr(slash);
  }
  if (!path.empty()) CharUpperBuffW(path.data(), static_cast<DWORD>(path.size()));
  return win32::Narrow(path);
}

namespace win32 {

Win32InstanceClaim::Win32InstanceClaim(const std::string& settings_path)
    : name_(Widen(InstanceName("Fendrel-", NormalizedSettingsPath(settings_path)))) {}

Win32InstanceClaim::~Win32InstanceClaim() {
  // The window goes first because it holds a pointer to this object. DestroyWindow works only on
  // the thread that created the window, so the claim must be destroyed on the thread that made it.
  if (window_ != nullptr) DestroyWindow(window_);
  if (mutex_ != nullptr) CloseHandle(mutex_);
}

InstanceClaim::Outcome Win32InstanceClaim::Claim(std::function<void()> on_call) {
  if (mutex_ != nullptr) return Outcome::Held;
  const std::wstring mutex_name = L"Local\\" + name_;
  HANDLE mutex = CreateMutexW(nullptr, FALSE, mutex_name.c_str());
  const DWORD error = GetLastError();
  if (mutex == nullptr) {
    // Made by a process that lets nobody else open it: held all the same.
    return error == ERROR_ACCESS_DENIED ? Outcome::Elsewhere : Outcome::Unavailable;
  }
  if (error == ERROR_ALREADY_EXISTS) {
    CloseHandle(mutex);
    return Outcome::Elsewhere;
  }
  mutex_ = mutex;
  on_call_ = std::move(on_call);

  // Without the window the copy runs all the same; later starts cannot call it.
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof(window_class);
  if (!GetClassInfoExW(instance, kWindowClass, &window_class)) {
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = &WindowProcedure;
    window_class.hInstance = instance;
    window_class.lpszClassName = kWindowClass;
    RegisterClassExW(&window_class);
  }
  // A pop-up: an overlapped window's limits of size, never used here, ask
  // for the monitors under Wine.
  window_ = CreateWindowExW(0, kWindowClass, name_.c_str(), WS_POPUP, 0, 0, 0, 0, HWND_MESSAGE,
                            nullptr, instance, this);
  return Outcome::Held;
}

LRESULT CALLBACK Win32InstanceClaim::WindowProcedure(HWND window, UINT message, WPARAM wparam,
                                                     LPARAM lparam) {
  // Messages that come before this one find a null pointer and get default handling. This one goes
  // on to DefWindowProcW as well, whose answer lets the creation continue.
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* claim = reinterpret_cast<Win32InstanceClaim*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == kCallMessage && claim != nullptr) {
    if (claim->on_call_) claim->on_call_();
    return kHeard;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

// The caller was started by the user, so it may hand the right to take the
// foreground to the holder, which brings its own window forward.
bool Win32InstanceClaim::CallForward() {
  const auto deadline = std::chrono::steady_clock::now() + kCallWait;
  for (;;) {
    HWND holder = FindWindowExW(HWND_MESSAGE, nullptr, kWindowClass, name_.c_str());
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (holder != nullptr) {
      DWORD process = 0;
      GetWindowThreadProcessId(holder, &process);
      if (process != 0) AllowSetForegroundWindow(process);
      DWORD_PTR answer = 0;
      // A holder found with 30 ms left still gets 100 ms to answer, so the whole wait can slightly
      // exceed kCallWait.
      const UINT wait = static_cast<UINT>(std::max<long long>(left.count(), 100));
      // Delivery alone is not enough: a window without its claim pointer gives the default answer,
      // which does not count as heard.
      return SendMessageTimeoutW(holder, kCallMessage, 0, 0, SMTO_ABORTIFHUNG, wait, &answer) != 0 &&
             static_cast<LRESULT>(answer) == kHeard;
    }
    // Nobody listens yet: the holder may still be starting.
    if (left.count() <= 0) return false;
    Sleep(20);
  }
}

}  // namespace win32

// Creating the object only works out the name; nothing is held until Claim is called.
std::unique_ptr<InstanceClaim> CreateInstanceClaim(const std::string& settings_path) {
  return std::make_unique<win32::Win32InstanceClaim>(settings_path);
}

}  // namespace fendrel::platform
