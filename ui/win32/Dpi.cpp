/*
 * Answers questions of scale through system functions that are looked up by name at run time, with
 * an older way to the answer where one is missing. Each lookup is kept in a static, so it is made
 * once, and a failed one is remembered too.
 */
#include "ui/win32/Dpi.h"

namespace fendrel::ui::win32 {

namespace {

// Looked up, not imported: the program also runs on systems older than these.
template <typename Function>
Function FromUser32(const char* name) {
  HMODULE user32 = GetModuleHandleW(L"user32.dll");
  return user32 == nullptr ? nullptr : reinterpret_cast<Function>(
                                           reinterpret_cast<void*>(GetProcAddress(user32, name)));
}

using DpiForWindow = UINT(WINAPI*)(HWND);
using DpiForSystem = UINT(WINAPI*)();
using AdjustRectForDpi = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
using MetricsForDpi = int(WINAPI*)(int, UINT);

// The system answers 0 for a window it does not know; a scale of 0 would shrink every size to
// nothing.
int Valid(UINT dpi) { return dpi == 0 ? kDesignDpi : static_cast<int>(dpi); }

}  // namespace

int DpiOf(HWND window) {
  static const auto function = FromUser32<DpiForWindow>("GetDpiForWindow");
  // With no window to ask, or no function to ask with, the system's own scale stands in.
  return function == nullptr || window == nullptr ? SystemDpi() : Valid(function(window));
}

int SystemDpi() {
  static const auto function = FromUser32<DpiForSystem>("GetDpiForSystem");
  if (function != nullptr) return Valid(function());
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : kDesignDpi;
}

void AdjustForDpi(RECT& rect, DWORD style, DWORD ex_style, int dpi) {
  static const auto function = FromUser32<AdjustRectForDpi>("AdjustWindowRectExForDpi");
  if (function != nullptr) {
    function(&rect, style, FALSE, ex_style, static_cast<UINT>(dpi));
  } else {
    // The older call has no scale argument, so `dpi` has no effect here.
    AdjustWindowRectEx(&rect, style, FALSE, ex_style);
  }
}

int MetricForDpi(int index, int dpi) {
  static const auto function = FromUser32<MetricsForDpi>("GetSystemMetricsForDpi");
  return function != nullptr ? function(index, static_cast<UINT>(dpi)) : GetSystemMetrics(index);
}

}  // namespace fendrel::ui::win32
