#pragma once

#include "ui/controls/ControlName.h"
#include "ui/controls/Controls.h"
#include "ui/controls/Layout.h"

namespace fendrel {

// The main window's controls by role; the values are the designed names.
namespace main_controls {
struct Tag;
template <typename T = ui::Control>
using Name = ui::ControlName<Tag, T>;

inline constexpr Name<ui::DropList> kCategories{"cat_combo"};
inline constexpr Name<ui::DropList> kEngines{"eng_combo"};
inline constexpr Name<ui::KeywordBox> kKeywords{"Searchstring"};
inline constexpr Name<ui::PictureButton> kQuit{"quit_button"};
inline constexpr Name<ui::PictureButton> kSetup{"setup_button"};
inline constexpr Name<ui::PictureButton> kLogo{"img"};  // opens the home page
inline constexpr Name<ui::PictureButton> kAdvanced{"adv_button"};
inline constexpr Name<ui::PictureButton> kSearch{"search_button"};
inline constexpr Name<ui::Label> kHelpBar{"Label2"};
inline constexpr Name<ui::Label> kDdeLink{"Label1"};
}  // namespace main_controls

// The main window as it was designed: the strip of lists, keyword box and
// picture buttons, its help bar and the hidden label of the DDE conversation.
const ui::WindowLayout& MainWindowLayout();

}  // namespace fendrel
