#pragma once

#include "ui/controls/ControlName.h"
#include "ui/controls/Controls.h"
#include "ui/controls/Layout.h"

namespace fendrel {

// The setup window's controls by role; the values are the designed names.
namespace setup_controls {
struct Tag;
template <typename T = ui::Control>
using Name = ui::ControlName<Tag, T>;

inline constexpr Name<ui::Tabs> kTabs{"SSTab1"};
inline constexpr Name<ui::Label> kHelpBar{"Label2"};
inline constexpr Name<ui::Button> kDone{"Command4"};

// Engines
inline constexpr Name<> kEnginesPanel{"Mh3dFrame1"};
inline constexpr Name<ui::ColumnList> kEngineList{"E_list"};
inline constexpr Name<ui::Button> kEdit{"command3"};
inline constexpr Name<ui::Button> kAdd{"Command6"};
inline constexpr Name<ui::Button> kDelete{"Command7"};
inline constexpr Name<ui::Label> kStartupCaption{"Label3"};
inline constexpr Name<ui::ChoiceBox> kStartupBox{"total"};

// General
inline constexpr Name<> kBrowserFrame{"Frame1"};
inline constexpr Name<ui::OptionButton> kExplorer{"Option1"};
inline constexpr Name<ui::OptionButton> kNavigator{"Option2"};
inline constexpr Name<ui::OptionButton> kDefaultBrowser{"Option3"};
inline constexpr Name<> kHistoryFrame{"Frame2"};
inline constexpr Name<ui::PictureButton> kDrumGlowing{"Mh3dCommand1"};
inline constexpr Name<ui::PictureButton> kDrum{"Mh3dCommand2"};
inline constexpr Name<> kOptionsFrame{"Frame3"};
inline constexpr Name<ui::CheckBox> kOnTop{"ontop"};
inline constexpr Name<ui::CheckBox> kHelpBars{"stat_bar"};
inline constexpr Name<ui::CheckBox> kUnused1{"Check1"};
inline constexpr Name<ui::CheckBox> kUnused2{"Check2"};

// About
inline constexpr Name<> kBanner{"Picture2"};
inline constexpr Name<ui::Label> kPresents{"Label1"};
inline constexpr Name<> kAboutLogo{"Picture1"};
inline constexpr Name<ui::Label> kVersionText{"Label4"};
}  // namespace setup_controls

// The setup window as it was designed: the tabs "Engines", "General" and
// "About", the help bar and Done.
const ui::WindowLayout& SetupWindowLayout();

}  // namespace fendrel
