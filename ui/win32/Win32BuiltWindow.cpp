/*
 * Builds a system window with its controls from a layout description and runs it: messages,
 * colours, keyboard order, hover names and changes of resolution. The constructor creates the root
 * window, then each control in the described order, and links the object to the window last; from
 * then on RootProc passes messages to HandleRoot, which offers them to the controls before it
 * deals with them itself. controls_ owns the controls, while the maps by name and by handle only
 * point into it. Fonts and brushes are cached here and lent out as raw handles, so they have to
 * outlast the windows that use them.
 */
#include "ui/win32/Win32BuiltWindow.h"

#include <uxtheme.h>

#include "platform/win32/WideText.h"
#include "ui/win32/AccessibleName.h"
#include "ui/win32/ArtIds.h"
#include "ui/win32/ButtonControl.h"
#include "ui/win32/CheckControl.h"
#include "ui/win32/ChoiceBoxControl.h"
#include "ui/win32/ColumnListControl.h"
#include "ui/win32/ContainerControl.h"
#include "ui/win32/DropListControl.h"
#include "ui/win32/FocusOutline.h"
#include "ui/win32/ImageControl.h"
#include "ui/win32/KeywordBoxControl.h"
#include "ui/win32/LabelControl.h"
#include "ui/win32/PictureButtonControl.h"
#include "ui/win32/TabsControl.h"
#include "ui/win32/TextBoxControl.h"
#include "ui/win32/Units.h"
#include "ui/win32/Win32Toolkit.h"

namespace fendrel::ui::win32 {

namespace {

constexpr wchar_t kClassName[] = L"FendrelWindow";
#ifndef WM_GETDPISCALEDSIZE
constexpr UINT WM_GETDPISCALEDSIZE = 0x02E4;
#endif
// Control numbers start above those the dialog keys send for Enter and Escape.
constexpr int kFirstControlId = 100;

struct Frame {
  DWORD style;
  DWORD ex_style;
};

// The main strip: caption, system menu and minimize box, a fixed single
// border, in the task bar. The tool dialogs: caption and a fixed dialog
// frame, no control box at all; owned, so out of the task bar.
Frame FrameOf(WindowStyle style) {
  if (style == WindowStyle::MainStrip) {
    return {WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN, 0};
  }
  return {WS_POPUP | WS_CAPTION | WS_CLIPCHILDREN, WS_EX_DLGMODALFRAME};
}

// The window's designed place and client size at `dpi`, with its frame.
RECT OuterRectOf(const WindowLayout& layout, int dpi) {
  const Frame frame = FrameOf(layout.style);
  // The layout places the client area. The adjustment grows this rectangle outward, so the frame's
  // corner lies above and to the left of the designed point.
  RECT outer = PixelRectOf(layout.client, dpi);
  if (dpi == kDesignDpi) {
    AdjustWindowRectEx(&outer, frame.style, FALSE, frame.ex_style);
  } else {
    AdjustForDpi(outer, frame.style, frame.ex_style, dpi);
  }
  return outer;
}

// The window is created at its designed place with its designed client size,
// at the dots per inch of the system until it knows its monitor's.
HWND CreateRootWindow(const WindowLayout& layout, Win32Toolkit& toolkit, WNDPROC procedure) {
  RegisterOwnClass(kClassName, procedure,
                   LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(FENDREL_ICON)));
  const Frame frame = FrameOf(layout.style);
  const RECT outer = OuterRectOf(layout, SystemDpi());
  const std::wstring caption = platform::win32::Widen(layout.caption);
  HWND owner = layout.style == WindowStyle::ToolDialog ? toolkit.DialogOwner() : nullptr;
  // The styles lack WS_VISIBLE, so the window stays hidden while its controls are made. Messages
  // sent during this call reach RootProc before any object is linked and get the default
  // treatment.
  return CreateWindowExW(frame.ex_style, kClassName, caption.c_str(), frame.style, outer.left,
                         outer.top, outer.right - outer.left, outer.bottom - outer.top, owner,
                         nullptr, GetModuleHandleW(nullptr), nullptr);
}

bool IsPushButton(Kind kind) { return kind == Kind::PushButton || kind == Kind::PictureButton; }

// Page 1 of tabs named "Options" becomes "Options#1". Pages share the containers_ map with frames
// and panels, which stand there under their plain names.
std::string PageKey(const std::string& tabs, int page) { return tabs + "#" + std::to_string(page); }

}  // namespace

// The order of the steps matters: the resolution has to be known before any font or place is
// worked out, and the controls have to exist before the option buttons are grouped.
Win32BuiltWindow::Win32BuiltWindow(Win32Toolkit& toolkit, const WindowLayout& layout)
    : toolkit_(toolkit),
      layout_(layout),
      root_(CreateRootWindow(layout_, toolkit, &RootProc)),
      frame_(root_, layout.style == WindowStyle::ToolDialog ? toolkit.DialogOwner() : nullptr) {
  dpi_ = DpiOf(root_);
  frame_.SetDpi(dpi_);
  // Taken at 96 dots per inch whatever the window's own resolution: 6000 twips are 400 pixels
  // here, and OuterSizeAt makes 600 of them at 144.
  frame_.SetDesignedClient(SIZE{Pixels(layout_.client.width), Pixels(layout_.client.height)});
  // The window was created for the system's resolution; on a monitor with another one, both its
  // place and its size are worked out again.
  if (dpi_ != SystemDpi()) {
    const RECT outer = OuterRectOf(layout_, dpi_);
    SetWindowPos(root_, nullptr, outer.left, outer.top, outer.right - outer.left,
                 outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  background_ = layout_.background ? ColourRef(*layout_.background) : GetSysColor(COLOR_BTNFACE);
  BrushFor(background_);
  SendMessageW(root_, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(layout_.font)), FALSE);
  names_[root_] = layout_.name;
  int id = kFirstControlId;
  // A container has to be described before the controls it holds: ContainerOf finds only those
  // already made and otherwise falls back to the root window. A number is used up even when its
  // control can't be created.
  for (const ControlLayout& control : layout_.controls) CreateControl(control, id++);
  GroupOptionButtons();
  // Linked only now, so notifications the controls send while they are being created never reach a
  // half-built object.
  SetWindowLongPtrW(root_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  toolkit_.Register(*this);
}

Win32BuiltWindow::~Win32BuiltWindow() {
  // After Destroyed this is the second call for the same window, so Unregister has to tolerate one
  // that is no longer registered.
  toolkit_.Unregister(*this);
  if (root_ == nullptr) return;
  // With the link cleared, the WM_NCDESTROY that DestroyWindow brings about doesn't call Destroyed
  // on an object already being torn down.
  SetWindowLongPtrW(root_, GWLP_USERDATA, 0);
  if (!toolkit_.WindowsLeftToSystem()) DestroyWindow(root_);
}

// Destroyed by the system: its owner went. The handles name nothing now, and
// may name another window later.
void Win32BuiltWindow::Destroyed() {
  toolkit_.Unregister(*this);
  SetWindowLongPtrW(root_, GWLP_USERDATA, 0);
  root_ = nullptr;
  frame_.Gone();
  // Only the maps that hold window handles are emptied. by_name_ and controls_ stay, so Find still
  // answers after the system's windows are gone.
  by_window_.clear();
  names_.clear();
  containers_.clear();
}

// Null for an unknown name and also for a described control that could not be created. Tab pages
// are not found here, as they are entered only by handle and container key.
Control* Win32BuiltWindow::Find(std::string_view name) {
  const auto found = by_name_.find(std::string(name));
  return found == by_name_.end() ? nullptr : &found->second->Interface();
}

HWND Win32BuiltWindow::ControlHandle(std::string_view name) const {
  const auto found = by_name_.find(std::string(name));
  return found == by_name_.end() ? nullptr : found->second->Handle();
}

// An empty family stands for the window's whole font, its size and weight included, not just for
// the family. The handle belongs to fonts_ and lasts until Rescale replaces the fonts; callers
// must not delete it.
HFONT Win32BuiltWindow::FontFor(const FontStyle& font) {
  const FontStyle& used = font.family.empty() ? layout_.font : font;
  const auto key = std::make_tuple(used.family, used.points, used.bold);
  auto found = fonts_.find(key);
  if (found == fonts_.end()) {
    const std::wstring family = platform::win32::Widen(used.family);
    // The height is negative, which asks for a character height: 8 points give -11 at 96 dots per
    // inch and -16 at 144. The resolution is not part of the key, so fonts of two resolutions must
    // never share the map.
    HFONT handle =
        CreateFontW(FontHeight(used.points, dpi_), 0, 0, 0, used.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                    FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, family.c_str());
    found = fonts_.emplace(key, FontHandle(handle)).first;
  }
  return found->second.get();
}

// One brush for each colour, owned by the map. Controls keep the raw handle in their colours and
// the system paints with it after Colour has returned, so an entry must not be removed while the
// window lives.
HBRUSH Win32BuiltWindow::BrushFor(COLORREF colour) {
  auto found = brushes_.find(colour);
  if (found == brushes_.end()) {
    found = brushes_.emplace(colour, BrushHandle(CreateSolidBrush(colour))).first;
  }
  return found->second.get();
}

Win32BuiltWindow::Place Win32BuiltWindow::ContainerOf(const ControlLayout& layout) const {
  if (!layout.container.empty()) {
    const std::string key =
        layout.page >= 0 ? PageKey(layout.container, layout.page) : layout.container;
    const auto found = containers_.find(key);
    if (found != containers_.end()) return found->second;
  }
  // Reached for controls that stand directly on the window, and for those whose container was not
  // made or is described later.
  return Place{root_, background_, POINT{0, 0}};
}

RECT Win32BuiltWindow::PlaceOf(const ControlLayout& layout, const Place& container) const {
  RECT place = PixelRectOf(layout.rect, dpi_);
  // The origin is zero except on tab pages. With a display area that starts at (4, 24), a control
  // described at (10, 40) from the tab control's corner goes to (6, 16) on its page.
  OffsetRect(&place, container.origin.x, container.origin.y);
  return place;
}

void Win32BuiltWindow::CreateControl(const ControlLayout& layout, int id) {
  const Place place = ContainerOf(layout);
  ControlSite site;
  site.parent = place.window;
  site.place = PlaceOf(layout, place);
  site.id = id;
  site.font = FontFor(layout.font);
  site.layout = &layout;
  site.surroundings = place.background;
  site.dpi = dpi_;

  std::unique_ptr<ChildControl> control;
  // Keeps the full type, since the pages are added below, after ownership has moved to the base
  // pointer.
  TabsControl* tabs = nullptr;
  switch (layout.kind) {
    case Kind::DropList:
      control = DropListControl::Create(site);
      break;
    case Kind::KeywordBox:
      control = KeywordBoxControl::Create(site);
      break;
    case Kind::ChoiceBox:
      control = ChoiceBoxControl::Create(site);
      break;
    case Kind::TextBox:
      control = TextBoxControl::Create(site);
      break;
    case Kind::PushButton:
      control = ButtonControl::Create(site);
      break;
    case Kind::PictureButton:
      control = PictureButtonControl::Create(site);
      break;
    case Kind::CheckBox:
      control = CheckBoxControl::Create(site);
      break;
    case Kind::OptionButton:
      control = OptionButtonControl::Create(site);
      break;
    case Kind::Label:
      control = LabelControl::Create(site);
      break;
    case Kind::Picture:
      control = ImageControl::Create(site, ImageControl::Sizing::FitToPicture);
      break;
    case Kind::Image:
      control = ImageControl::Create(site, ImageControl::Sizing::StretchPicture);
      break;
    case Kind::ColumnList:
      control = ColumnListControl::Create(site);
      break;
    case Kind::Tabs: {
      auto made = TabsControl::Create(site);
      tabs = made.get();
      control = std::move(made);
      break;
    }
    case Kind::Frame:
      control = ContainerControl::Create(site, ContainerControl::Look::Frame, *this);
      break;
    case Kind::Panel:
      control = ContainerControl::Create(site, ContainerControl::Look::Panel, *this);
      break;
  }
  // A control that fails to be created enters no map, so Find, Rescale and the tab order pass over
  // it, and what it should hold lands on the root window.
  if (!control) return;

  HWND window = control->Handle();
  ControlColours& colours = control->colours;
  colours.surroundings = place.background;
  colours.surroundings_brush = BrushFor(place.background);
  if (layout.foreground) colours.text = ColourRef(*layout.foreground);
  if (layout.background) {
    colours.background = ColourRef(*layout.background);
    colours.background_brush = BrushFor(*colours.background);
  }
  // Visual styles would paint combo boxes in their own colours.
  if ((layout.background || layout.foreground) &&
      (layout.kind == Kind::DropList || layout.kind == Kind::KeywordBox ||
       layout.kind == Kind::ChoiceBox)) {
    SetWindowTheme(window, L"", L"");
  }
  if (HasFocusOutline(layout)) {
    AddFocusOutline(window, colours.text.value_or(GetSysColor(COLOR_WINDOWTEXT)));
  }
  ServeAccessibleName(window, layout);
  names_[window] = layout.name;
  by_window_[window] = control.get();
  // Messages may come from the inner windows of a composite control; entered here, they lead to
  // the same object.
  for (HWND part : control->Parts()) by_window_[part] = control.get();
  by_name_[layout.name] = control.get();

  // A frame or panel without a colour of its own hands on the one it stands on, so nested controls
  // blend in at any depth.
  if (layout.kind == Kind::Frame || layout.kind == Kind::Panel) {
    containers_[layout.name] = Place{window, colours.background.value_or(place.background), {0, 0}};
  }
  if (tabs != nullptr) {
    // Each page is a container over the display area; its controls are
    // placed from the tab control's corner.
    const RECT area = tabs->DisplayArea();
    const COLORREF page_colour = GetSysColor(COLOR_BTNFACE);
    for (int page = 0; page < static_cast<int>(layout.items.size()); ++page) {
      ControlLayout page_layout;
      page_layout.name = layout.name;
      page_layout.visible = false;
      // The copy keeps the tab control's parent: a page is a sibling of the tab control, not its
      // child, and its place is therefore the tab control's corner plus the display area.
      // page_layout ends with this pass of the loop, so the pointer to it is good only during
      // Create.
      ControlSite page_site = site;
      page_site.layout = &page_layout;
      // Tabs numbered 105 give their pages 1105, 2105 and so on, which stay clear of the controls'
      // numbers while a window has fewer than 1000 controls.
      page_site.id = id + 1000 * (page + 1);
      page_site.place = RECT{site.place.left + area.left, site.place.top + area.top,
                             site.place.left + area.right, site.place.top + area.bottom};
      page_site.surroundings = page_colour;
      auto container = ContainerControl::Create(page_site, ContainerControl::Look::Page, *this);
      if (!container) continue;
      HWND page_window = container->Handle();
      container->colours.surroundings_brush = BrushFor(page_colour);
      // Pages carry the tab control's name, so the pointer over an empty part of a page reports
      // the tabs.
      names_[page_window] = layout.name;
      by_window_[page_window] = container.get();
      containers_[PageKey(layout.name, page)] =
          Place{page_window, page_colour, POINT{-area.left, -area.top}};
      tabs->AddPage(page_window);
      controls_.push_back(std::move(container));
    }
  }
  // The maps already hold raw pointers to the control. They stay good when controls_ grows,
  // because only the owning pointers move, not the controls.
  controls_.push_back(std::move(control));
}

// Every control to its place and font at the window's new dots per inch, in
// the described order, so that a container is placed before what it holds.
void Win32BuiltWindow::Rescale(int dpi) {
  // Set before anything else, because FontFor and PlaceOf read it.
  dpi_ = dpi;
  frame_.SetDpi(dpi);
  std::map<std::tuple<std::string, double, bool>, FontHandle> old_fonts;
  // The emptied cache makes FontFor create fonts for the new resolution. The old ones live until
  // this method returns, so no window is left with a deleted font before it has received its new
  // one.
  old_fonts.swap(fonts_);
  SendMessageW(root_, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(layout_.font)), FALSE);
  for (const ControlLayout& layout : layout_.controls) {
    const auto found = by_name_.find(layout.name);
    if (found == by_name_.end()) continue;
    found->second->Rescale(PlaceOf(layout, ContainerOf(layout)), FontFor(layout.font), dpi);
    if (layout.kind != Kind::Tabs) continue;
    const auto* tabs = dynamic_cast<const TabsControl*>(found->second);
    // Asked only after the tab control has its new place and font, on which the display area
    // depends. The pages' new origins are then ready for the controls on them, which come later in
    // the loop.
    const RECT area = tabs->DisplayArea();
    RECT tab_place{};
    GetWindowRect(tabs->Handle(), &tab_place);
    // From screen coordinates to those of the parent, which the pages share; the rectangle is
    // converted as two points.
    MapWindowPoints(nullptr, GetParent(tabs->Handle()), reinterpret_cast<POINT*>(&tab_place), 2);
    for (int page = 0; page < static_cast<int>(layout.items.size()); ++page) {
      const auto page_found = containers_.find(PageKey(layout.name, page));
      if (page_found == containers_.end()) continue;
      page_found->second.origin = POINT{-area.left, -area.top};
      SetWindowPos(page_found->second.window, nullptr, tab_place.left + area.left,
                   tab_place.top + area.top, area.right - area.left, area.bottom - area.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  RedrawWindow(root_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

// Option buttons exclude the others of their container; the arrow keys move
// between them and stop at the other controls.
void Win32BuiltWindow::GroupOptionButtons() {
  std::map<HWND, std::vector<OptionButtonControl*>> groups;
  for (const auto& control : controls_) {
    HWND window = control->Handle();
    if (auto* option = dynamic_cast<OptionButtonControl*>(control.get())) {
      // The first option button of each parent opens a group, and every control that is no option
      // button opens one too. For options A and B followed by a check box C, A and C get WS_GROUP
      // and B does not, so the arrow keys stay between A and B.
      auto& group = groups[GetParent(window)];
      if (group.empty()) {
        SetWindowLongW(window, GWL_STYLE, GetWindowLongW(window, GWL_STYLE) | WS_GROUP);
      }
      group.push_back(option);
    } else if ((GetWindowLongW(window, GWL_STYLE) & WS_GROUP) == 0) {
      SetWindowLongW(window, GWL_STYLE, GetWindowLongW(window, GWL_STYLE) | WS_GROUP);
    }
  }
  for (auto& [parent, group] : groups) {
    // Each button is also given the handles of its rivals, so the lists don't depend on the
    // WS_GROUP marks. A lone button gets an empty list.
    for (OptionButtonControl* option : group) {
      std::vector<HWND> others;
      for (OptionButtonControl* other : group) {
        if (other != option) others.push_back(other->Handle());
      }
      option->SetGroup(std::move(others));
    }
  }
}

// Climbs from the window to the nearest registered one, so an unregistered inner window counts as
// its control. The root window, a null handle and windows outside yield null.
ChildControl* Win32BuiltWindow::ControlOf(HWND window) const {
  for (HWND at = window; at != nullptr && at != root_; at = GetParent(at)) {
    const auto found = by_window_.find(at);
    if (found != by_window_.end()) return found->second;
  }
  return nullptr;
}

std::string Win32BuiltWindow::NameAt(POINT screen) const {
  // The deepest visible window under the point, disabled ones included: a
  // disabled control's mouse messages go to its parent.
  HWND at = root_;
  // ChildWindowFromPointEx looks at direct children only, so the search goes down one level at a
  // time. It ends when the point hits the window itself or lies outside it.
  for (;;) {
    POINT local = screen;
    ScreenToClient(at, &local);
    HWND child = ChildWindowFromPointEx(at, local, CWP_SKIPINVISIBLE);
    if (child == nullptr || child == at) break;
    at = child;
  }
  // The deepest window may be an inner part without a name; the nearest named one above it counts,
  // at the latest the root window.
  for (; at != nullptr; at = GetParent(at)) {
    const auto found = names_.find(at);
    if (found != names_.end()) return found->second;
    if (at == root_) break;
  }
  return layout_.name;
}

void Win32BuiltWindow::PointerAt(POINT screen) {
  std::string name = NameAt(screen);
  if (name == hovered_) return;
  // Stored before the report, so a handler that leads back here with the pointer on the same
  // control causes no second report.
  hovered_ = std::move(name);
  if (on_hover_) on_hover_(hovered_);
}

// Returns whether a control has dealt with the message; `result` counts only then. On false
// HandleRoot carries on with its own treatment.
bool Win32BuiltWindow::FromControl(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  switch (message) {
    case WM_COMMAND: {
      ChildControl* control = ControlOf(reinterpret_cast<HWND>(lparam));
      // Menu and accelerator commands carry no window handle and are not for a control.
      if (lparam == 0 || control == nullptr) return false;
      control->Command(HIWORD(wparam));
      result = 0;
      return true;
    }
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lparam);
      ChildControl* control = ControlOf(header->hwndFrom);
      return control != nullptr && control->Notify(*header, result);
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      ChildControl* control = ControlOf(item->hwndItem);
      if (control == nullptr || !control->DrawItem(*item)) return false;
      result = TRUE;
      return true;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
      return Colour(message, reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam), result);
    default:
      return false;
  }
}

// A control's own colours where it has them; otherwise static text, buttons
// and boxes take the background they stand on, and edit fields and lists the
// system's.
bool Win32BuiltWindow::Colour(UINT message, HDC dc, HWND from, LRESULT& result) {
  const ChildControl* control = ControlOf(from);
  if (control == nullptr) return false;
  const ControlColours& colours = control->colours;
  // Disabled and read-only edit fields ask with WM_CTLCOLORSTATIC, so they count as static text
  // here and take the surroundings' colour.
  const bool field = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX;
  if (!colours.text && !colours.background && field) return false;
  if (colours.text) SetTextColor(dc, *colours.text);
  HBRUSH brush = colours.background_brush;
  COLORREF back = colours.background.value_or(0);
  // No background of its own: a list with just a text colour gets that text on the system's window
  // colour, and a label gets the brush of what it stands on.
  if (brush == nullptr) {
    brush = field ? GetSysColorBrush(COLOR_WINDOW) : colours.surroundings_brush;
    back = field ? GetSysColor(COLOR_WINDOW) : colours.surroundings;
  }
  // Has to match the brush, or the text would stand in boxes of another colour.
  SetBkColor(dc, back);
  result = reinterpret_cast<LRESULT>(brush);
  return true;
}

namespace {

// Shown, enabled, and inside no hidden or disabled container.
bool Reachable(HWND window) {
  if (!IsWindowVisible(window)) return false;
  // IsWindowVisible already takes the parents into account, but IsWindowEnabled looks at one
  // window only, hence the climb. It stops at the first window that is no child, since GetParent
  // would go on to a dialog's owner.
  for (HWND at = window; at != nullptr; at = GetParent(at)) {
    if (!IsWindowEnabled(at)) return false;
    if ((GetWindowLongW(at, GWL_STYLE) & WS_CHILD) == 0) break;
  }
  return true;
}

// A named CALLBACK, not a lambda: 32-bit Windows calls it as stdcall.
BOOL CALLBACK UnmarkDefault(HWND child, LPARAM) {
  if ((SendMessageW(child, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) != 0) {
    SendMessageW(child, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  }
  return TRUE;
}

// As the dialog keys do: a push button that takes the focus is drawn as the
// default button, and no other is.
void MarkDefaultButton(HWND root, HWND focus) {
  // Runs first, so a focused button that was the default answers as an ordinary one below and is
  // marked again. The enumeration covers nested windows too.
  EnumChildWindows(root, &UnmarkDefault, 0);
  if ((SendMessageW(focus, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON) != 0) {
    SendMessageW(focus, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  }
}

}  // namespace

// Collects the stops depth first: for A, frame F, C and then B inside F, the result is A, B, C.
// Page -1 means a control that is on no tab page. A container is entered even when it is no stop
// itself.
void Win32BuiltWindow::AddTabStops(const std::string& container, int page,
                                   std::vector<HWND>& stops) const {
  for (const ControlLayout& control : layout_.controls) {
    if (control.container != container || control.page != page) continue;
    HWND window = ControlHandle(control.name);
    if (window == nullptr) continue;
    if ((GetWindowLongW(window, GWL_STYLE) & WS_TABSTOP) != 0 && Reachable(window)) {
      stops.push_back(window);
    }
    if (control.kind == Kind::Tabs) {
      // Only the current page is searched, so Tab never leads to a control on a page that isn't
      // showing.
      const auto current = static_cast<int>(SendMessageW(window, TCM_GETCURSEL, 0, 0));
      AddTabStops(control.name, current, stops);
    } else if (control.kind == Kind::Frame || control.kind == Kind::Panel) {
      AddTabStops(control.name, -1, stops);
    }
  }
}

// The system's order follows the windows' stacking, in which a tab page has
// to lie above its tab control; the described order is kept here instead.
bool Win32BuiltWindow::TabKey(const MSG& message) {
  if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
  HWND focus = GetFocus();
  if (focus != nullptr) {
    const LRESULT wants =
        SendMessageW(focus, WM_GETDLGCODE, message.wParam, reinterpret_cast<LPARAM>(&message));
    if ((wants & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) != 0) return false;
  }
  std::vector<HWND> stops;
  AddTabStops("", -1, stops);
  if (stops.empty()) return true;
  const auto count = static_cast<int>(stops.size());
  const bool back = GetKeyState(VK_SHIFT) < 0;
  int at = -1;
  for (int i = 0; i < count; ++i) {
    // The focus may be in an inner window of a stop, such as the edit field of a combo box.
    if (focus != nullptr && (stops[i] == focus || IsChild(stops[i], focus))) at = i;
  }
  int next = back ? count - 1 : 0;
  // Adding count - 1 is a step back without a negative remainder: of four stops, 0 goes back to (0
  // + 3) % 4 = 3, and 3 goes forward to 0. When the focus is on no stop, the first or the last one
  // is taken.
  if (at >= 0) next = (at + (back ? count - 1 : 1)) % count;
  HWND target = stops[static_cast<std::size_t>(next)];
  // An edit field entered by Tab has its text selected, as the dialog keys do.
  if ((SendMessageW(target, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0) {
    SendMessageW(target, EM_SETSEL, 0, -1);
  }
  SetFocus(target);
  MarkDefaultButton(root_, target);
  return true;
}

// Enter on a focused push button clicks it: the dialog keys ask the window
// for its default button and press that.
LRESULT Win32BuiltWindow::DefaultButton() const {
  HWND focus = GetFocus();
  const auto found = by_window_.find(focus);
  if (found == by_window_.end() || !IsWindowEnabled(focus)) return 0;
  // The kind is known only to the layout, so the focused control is traced back to its description
  // by comparing the object pointers.
  for (const ControlLayout& control : layout_.controls) {
    const auto named = by_name_.find(control.name);
    if (named != by_name_.end() && named->second == found->second && IsPushButton(control.kind)) {
      return MAKELRESULT(GetDlgCtrlID(focus), DC_HASDEFID);
    }
  }
  return 0;
}

LRESULT Win32BuiltWindow::HandleRoot(UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT result = 0;
  if (FromControl(message, wparam, lparam, result)) return result;
  switch (message) {
    case WM_ERASEBKGND: {
      RECT client{};
      GetClientRect(root_, &client);
      FillRect(reinterpret_cast<HDC>(wparam), &client, BrushFor(background_));
      return 1;
    }
    case WM_CLOSE:
      // The window is not destroyed here; what closing means is left to the handler, and without
      // one nothing happens.
      frame_.CloseCommand();
      return 0;
    case WM_SYSCOMMAND:
      // The system uses the low four bits itself, so they are masked off before the comparison.
      if ((wparam & 0xFFF0) == SC_CLOSE) {
        frame_.CloseCommand();
        return 0;
      }
      break;
    case WM_ENDSESSION:
      // The session ending closes the program as its main window's close
      // command would; the other windows are left to that.
      if (wparam != FALSE && layout_.style == WindowStyle::MainStrip) frame_.CloseCommand();
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wparam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        // Kept for the next activation, and only if the focus was inside this window.
        saved_focus_ = focus != nullptr && IsChild(root_, focus) ? focus : nullptr;
        break;
      }
      // The focus comes back first; the activation routine that runs on the
      // report may put it elsewhere, and that is where it stays.
      if (saved_focus_ != nullptr && IsWindow(saved_focus_) && IsChild(root_, saved_focus_) &&
          !IsIconic(root_)) {
        SetFocus(saved_focus_);
      } else {
        DefWindowProcW(root_, message, wparam, lparam);
      }
      toolkit_.WindowActivated(frame_);
      return 0;
    case WM_ACTIVATEAPP:
      if (wparam == FALSE) toolkit_.ApplicationDeactivated();
      break;
    case DM_GETDEFID:
      return DefaultButton();
    // The answer replaces the system's own linear scaling, which would scale the frame along with
    // the client area.
    case WM_GETDPISCALEDSIZE: {
      // The designed client area scaled, in the frame of the new dots per inch.
      *reinterpret_cast<SIZE*>(lparam) = frame_.OuterSizeAt(static_cast<int>(wparam));
      return TRUE;
    }
    case WM_DPICHANGED: {
      const int dpi = LOWORD(wparam);
      // The controls are placed from the layout, not from the window's size, so they can be moved
      // before the window takes the suggested rectangle.
      if (dpi != dpi_) Rescale(dpi);
      const RECT& suggested = *reinterpret_cast<const RECT*>(lparam);
      SetWindowPos(root_, nullptr, suggested.left, suggested.top,
                   suggested.right - suggested.left, suggested.bottom - suggested.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_NEXTDLGCTL: {
      // With a nonzero low word in lparam, wparam is the window to focus; otherwise it gives the
      // direction, nonzero meaning backwards. This path follows the system's order, not the one
      // TabKey keeps.
      HWND next = LOWORD(lparam) != 0
                      ? reinterpret_cast<HWND>(wparam)
                      : GetNextDlgTabItem(root_, GetFocus(), wparam != 0 ? TRUE : FALSE);
      if (next != nullptr) SetFocus(next);
      return 0;
    }
    default:
      break;
  }
  return DefWindowProcW(root_, message, wparam, lparam);
}

LRESULT CALLBACK Win32BuiltWindow::RootProc(HWND window, UINT message, WPARAM wparam,
                                            LPARAM lparam) {
  auto* built = reinterpret_cast<Win32BuiltWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Messages that come during creation, or after the link was cleared, have no object to go to.
  if (built == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  // The window's own destruction clears the link first; this is the system's.
  if (message == WM_NCDESTROY) {
    built->Destroyed();
    // Uses the parameter, because Destroyed has set root_ to null.
    return DefWindowProcW(window, message, wparam, lparam);
  }
  return built->HandleRoot(message, wparam, lparam);
}

}  // namespace fendrel::ui::win32
