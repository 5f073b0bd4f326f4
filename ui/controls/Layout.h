#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fendrel::ui {

// Windows are designed in twips (1/1440 inch); the program assumes 15 twips
// per pixel wherever it converts.
inline constexpr int kTwipsPerPixel = 15;

struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  bool operator==(const Rgb&) const = default;
};

// A family of zero points means the window's own font.
struct FontStyle {
  std::string family;
  double points = 0;
  bool bold = false;
};

// The pictures drawn at design time; each toolkit renders them its own way.
enum class Art { None, Quit, Setup, Advanced, Search, DrumGlowing, Drum, Banner, AboutLogo };

enum class Kind {
  DropList,       // drop-down list, not editable, keeps itself sorted by the user's locale
  KeywordBox,     // editable combo box whose list is not sorted; Enter is reported
  ChoiceBox,      // editable combo box whose list is not sorted; a pick from the list is reported
  TextBox,        // single line, no length limit
  PushButton,     // caption; clicks
  PictureButton,  // picture, no caption; clicks
  CheckBox,
  OptionButton,  // the option buttons of one container exclude each other
  Label,         // static text
  Picture,       // picture box that takes the size of its picture
  Image,         // stretches its picture to its own size
  ColumnList,    // rows of tab-separated cells under clickable column headers
  Tabs,          // a row of tabbed pages; controls name it and a page as their container
  Frame,         // captioned group box, a container
  Panel,         // raised three-dimensional panel without caption, a container
};

// One control as the window was designed: its place is relative to its
// container (a tab page counts from the tab control's own corner, tab row
// included).
struct ControlLayout {
  std::string name;
  Kind kind = Kind::Label;
  TwipsRect rect;
  std::string caption;            // also the first text of a label
  std::string help;               // the help bar's text while the pointer is over it
  std::string spoken;             // a screen reader's name where the caption is none or not it
  std::string container;          // empty: the window itself
  int page = -1;                  // the page when the container is a Tabs control
  FontStyle font;                 // family empty: the window's font
  std::optional<Rgb> background;  // none: the toolkit's own
  std::optional<Rgb> foreground;
  bool border = false;  // a single border (labels, images)
  bool visible = true;
  bool enabled = true;
  bool checked = false;  // check and option buttons as created
  Art art = Art::None;
  std::vector<std::string> items;  // tab captions; column headers
  std::vector<int> ratios;         // column width ratios
  int current = -1;                // the tab in front as created
};

// The name screen readers are given: the declared one, else the caption; the
// help text is their description. A label without a declared name names
// itself by the text it shows, which may change.
std::string AccessibleName(const ControlLayout& control);

// A dark list, keyword box or text box shows its focus as a line in its own
// text colour around it: the toolkits' own focus marks are lost on it.
bool HasFocusOutline(const ControlLayout& control);

enum class WindowStyle {
  MainStrip,   // fixed single border, minimize button, no maximize; in the task bar
  ToolDialog,  // fixed dialog border, no control box; owned, not in the task bar
};

struct WindowLayout {
  std::string name;
  std::string caption;
  WindowStyle style = WindowStyle::ToolDialog;
  TwipsRect client;  // designed place and client size; code may change both
  FontStyle font;    // for controls that name none
  std::optional<Rgb> background;
  std::vector<ControlLayout> controls;

  const ControlLayout* Find(const std::string& control_name) const;
};

}  // namespace fendrel::ui
