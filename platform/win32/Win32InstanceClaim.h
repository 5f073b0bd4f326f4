#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>

#include "platform/InstanceClaim.h"

namespace fendrel::platform::win32 {

// Holds the settings file by a mutex of the session named from the file's
// path ("Local\Fendrel-<hash>"); the system closes it with the process. The
// holder listens on a message-only window of the same name, which a later
// start finds, allows to take the foreground, and calls.
class Win32InstanceClaim : public InstanceClaim {
 public:
  static constexpr const wchar_t* kWindowClass = L"FendrelCopyCall";
  static constexpr UINT kCallMessage = WM_APP + 0x46;
  static constexpr LRESULT kHeard = 0x46;
  // How long CallForward waits for a holder to listen and answer.
  static constexpr std::chrono::milliseconds kCallWait{2000};

  explicit Win32InstanceClaim(const std::string& settings_path);
  ~Win32InstanceClaim() override;
  Win32InstanceClaim(const Win32InstanceClaim&) = delete;
  Win32InstanceClaim& operator=(const Win32InstanceClaim&) = delete;

  Outcome Claim(std::function<void()> on_call) override;
  bool CallForward() override;

  // "Fendrel-<hash>": the mutex has it after "Local\", the window as its title.
  const std::wstring& Name() const { return name_; }

 private:
  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wparam,
                                          LPARAM lparam);

  std::wstring name_;
  HANDLE mutex_ = nullptr;
  HWND window_ = nullptr;
  std::function<void()> on_call_;
};

}  // namespace fendrel::platform::win32
