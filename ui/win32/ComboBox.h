#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "ui/win32/ControlSite.h"

namespace fendrel::ui::win32 {

// What the three kinds of combo box share.
int ComboCount(HWND combo);
std::string ComboLine(HWND combo, int index);
void AddComboLine(HWND combo, const std::string& line);
// The edit field and the drop-down list.
std::vector<HWND> ComboParts(HWND combo);
// Empties the list; the edit field keeps its text and cursor.
void ClearComboList(HWND combo);
// A combo box of the site's size whose open list shows `list_lines` lines.
HWND CreateComboBox(const ControlSite& site, DWORD style, int list_lines);
// Moves a combo box made so to `place`, in `font`, at the window's new `dpi`.
void RescaleComboBox(HWND combo, const RECT& place, HFONT font, int list_lines, int dpi);

}  // namespace fendrel::ui::win32
