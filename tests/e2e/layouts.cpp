// Prints where each control of the three windows was designed, in pixels
// of its window's client area, one control a line:
//   LAYOUT NAME KIND LEFT TOP WIDTH HEIGHT
// The scenarios click controls by name from it, and the state reader tells
// which accessible object is which control by its place.
#include <cstdio>
#include <string>

#include "ui/controls/Layout.h"
#include "ui/edit/EditLayout.h"
#include "ui/main/MainLayout.h"
#include "ui/setup/SetupLayout.h"

namespace {

using fendrel::ui::ControlLayout;
using fendrel::ui::Kind;
using fendrel::ui::WindowLayout;

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::DropList:
      return "DropList";
    case Kind::KeywordBox:
      return "KeywordBox";
    case Kind::ChoiceBox:
      return "ChoiceBox";
    case Kind::TextBox:
      return "TextBox";
    case Kind::PushButton:
      return "PushButton";
    case Kind::PictureButton:
      return "PictureButton";
    case Kind::CheckBox:
      return "CheckBox";
    case Kind::OptionButton:
      return "OptionButton";
    case Kind::Label:
      return "Label";
    case Kind::Picture:
      return "Picture";
    case Kind::Image:
      return "Image";
    case Kind::ColumnList:
      return "ColumnList";
    case Kind::Tabs:
      return "Tabs";
    case Kind::Frame:
      return "Frame";
    case Kind::Panel:
      return "Panel";
  }
  return "?";
}

// Twips to pixels as the toolkit converts them (15 a pixel, truncated).
int Px(int twips) { return twips / fendrel::ui::kTwipsPerPixel; }

// A place counts from its container's corner (a tab page's from the tab
// control's): the containers' corners add up.
void Corner(const WindowLayout& window, const ControlLayout& control, int& left, int& top) {
  left = 0;
  top = 0;
  for (const ControlLayout* at = window.Find(control.container); at != nullptr;
       at = at->container.empty() ? nullptr : window.Find(at->container)) {
    left += Px(at->rect.left);
    top += Px(at->rect.top);
  }
}

void Print(const WindowLayout& window) {
  for (const ControlLayout& control : window.controls) {
    int left = 0;
    int top = 0;
    Corner(window, control, left, top);
    std::printf("%s %s %s %d %d %d %d\n", window.name.c_str(), control.name.c_str(),
                KindName(control.kind), left + Px(control.rect.left), top + Px(control.rect.top),
                Px(control.rect.width), Px(control.rect.height));
  }
}

}  // namespace

int main() {
  Print(fendrel::MainWindowLayout());
  Print(fendrel::SetupWindowLayout());
  Print(fendrel::EditWindowLayout());
}
