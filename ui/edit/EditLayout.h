#pragma once

#include "ui/controls/ControlName.h"
#include "ui/controls/Controls.h"
#include "ui/controls/Layout.h"

namespace fendrel {

// The editor's controls by role; the values are the designed names.
namespace edit_controls {
struct Tag;
template <typename T = ui::Control>
using Name = ui::ControlName<Tag, T>;

inline constexpr Name<> kPanel{"Mh3dFrame2"};
inline constexpr Name<ui::Label> kNameCaption{"Label1"};
inline constexpr Name<ui::TextBox> kName{"Text1"};
inline constexpr Name<ui::Label> kCategoryCaption{"Label2"};
inline constexpr Name<ui::TextBox> kCategory{"Text2"};
inline constexpr Name<ui::Image> kLogo{"Image1"};
inline constexpr Name<ui::Label> kHomeCaption{"Label5"};
inline constexpr Name<ui::TextBox> kHome{"h_address"};
inline constexpr Name<ui::Label> kAdvancedCaption{"Label6"};
inline constexpr Name<ui::TextBox> kAdvanced{"a_address"};
inline constexpr Name<ui::Label> kPrefixCaption{"Label8"};
inline constexpr Name<ui::TextBox> kPrefix{"prefix_spec"};
inline constexpr Name<ui::Label> kSuffixCaption{"Label10"};
inline constexpr Name<ui::TextBox> kSuffix{"suffix_spec"};
inline constexpr Name<ui::Label> kLogoPathCaption{"Label16"};
inline constexpr Name<ui::TextBox> kLogoPath{"pic_path"};
inline constexpr Name<ui::Button> kBrowse{"Command4"};  // picks the logo file
inline constexpr Name<ui::Label> kHelpBar{"Label3"};
inline constexpr Name<ui::Button> kOk{"Command1"};
inline constexpr Name<ui::Button> kCancel{"Command3"};
}  // namespace edit_controls

// The engine editor as it was designed: the seven boxes of one entry in a
// panel, the logo preview, the help bar, OK and Cancel.
const ui::WindowLayout& EditWindowLayout();

}  // namespace fendrel
