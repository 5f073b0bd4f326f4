#pragma once

#include <windows.h>

namespace fendrel::ui::win32 {

// The windows were designed at 96 dots per inch.
inline constexpr int kDesignDpi = 96;

// The dots per inch the window is drawn at: its monitor's for a program
// aware of each monitor's, 96 on systems that scale every program alike.
int DpiOf(HWND window);
// The dots per inch new windows start at, before they know their monitor.
int SystemDpi();
// AdjustWindowRectEx for a window drawn at `dpi`.
void AdjustForDpi(RECT& rect, DWORD style, DWORD ex_style, int dpi);
// GetSystemMetrics for a window drawn at `dpi`.
int MetricForDpi(int index, int dpi);

// Designed pixels at the window's `dpi`.
inline int ScaledPixels(int pixels, int dpi) { return MulDiv(pixels, dpi, kDesignDpi); }

}  // namespace fendrel::ui::win32
