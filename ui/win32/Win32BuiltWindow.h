#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "ui/controls/Toolkit.h"
#include "ui/win32/ChildControl.h"
#include "ui/win32/GdiObject.h"
#include "ui/win32/ParentMessages.h"
#include "ui/win32/TopLevelWindow.h"

namespace fendrel::ui::win32 {

class Win32Toolkit;

// A top-level window and its controls, built from the window's description.
class Win32BuiltWindow : public BuiltWindow, private ParentMessages {
 public:
  Win32BuiltWindow(Win32Toolkit& toolkit, const WindowLayout& layout);
  ~Win32BuiltWindow() override;
  Win32BuiltWindow(const Win32BuiltWindow&) = delete;
  Win32BuiltWindow& operator=(const Win32BuiltWindow&) = delete;

  Window& Frame() override { return frame_; }
  const WindowLayout& Layout() const override { return layout_; }
  Control* Find(std::string_view name) override;
  void OnHover(std::function<void(const std::string&)> handler) override {
    on_hover_ = std::move(handler);
  }

  HWND Handle() const { return root_; }
  // The window of a control; null when there is none of that name.
  HWND ControlHandle(std::string_view name) const;
  // The designed name of what lies under a point of the screen.
  std::string NameAt(POINT screen) const;
  // The pointer moved to a point of the screen over this window.
  void PointerAt(POINT screen);
  // Moves the focus on for the Tab key in the described order; false when
  // the key is the focused control's own.
  bool TabKey(const MSG& message);
  // The dots per inch the window is drawn at.
  int Dpi() const { return dpi_; }

 private:
  static LRESULT CALLBACK RootProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT HandleRoot(UINT message, WPARAM wparam, LPARAM lparam);
  bool FromControl(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override;
  bool Colour(UINT message, HDC dc, HWND from, LRESULT& result);
  ChildControl* ControlOf(HWND window) const;
  LRESULT DefaultButton() const;
  void Destroyed();
  void AddTabStops(const std::string& container, int page, std::vector<HWND>& stops) const;

  struct Place;
  Place ContainerOf(const ControlLayout& control) const;
  RECT PlaceOf(const ControlLayout& control, const Place& container) const;
  void CreateControl(const ControlLayout& control, int id);
  void Rescale(int dpi);
  void GroupOptionButtons();
  HFONT FontFor(const FontStyle& font);
  HBRUSH BrushFor(COLORREF colour);

  Win32Toolkit& toolkit_;
  WindowLayout layout_;
  HWND root_ = nullptr;
  TopLevelWindow frame_;
  COLORREF background_ = 0;
  int dpi_ = kDesignDpi;
  HWND saved_focus_ = nullptr;

  std::vector<std::unique_ptr<ChildControl>> controls_;
  std::unordered_map<std::string, ChildControl*> by_name_;
  std::unordered_map<HWND, ChildControl*> by_window_;
  std::unordered_map<HWND, std::string> names_;
  // A container's window and the background its controls stand on, by name;
  // a tab control's pages under "name#page".
  struct Place {
    HWND window;
    COLORREF background;
    POINT origin;  // added to the places of the controls it holds
  };
  std::unordered_map<std::string, Place> containers_;
  std::map<std::tuple<std::string, double, bool>, FontHandle> fonts_;
  std::map<COLORREF, BrushHandle> brushes_;

  std::function<void(const std::string&)> on_hover_;
  std::string hovered_;
};

}  // namespace fendrel::ui::win32
