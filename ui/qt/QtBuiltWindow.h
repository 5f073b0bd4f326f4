#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "ui/controls/Toolkit.h"
#include "ui/qt/QtControl.h"
#include "ui/qt/QtTopLevelWindow.h"

namespace fendrel::qt {

class HoverTip;

// A top-level window and its controls, built from the window's description;
// the controls are under their designed names (also their object names).
class QtBuiltWindow : public QtTopLevelWindow, public ui::BuiltWindow {
 public:
  QtBuiltWindow(QtToolkit& toolkit, const ui::WindowLayout& layout);
  ~QtBuiltWindow() override;

  ui::Window& Frame() override { return *this; }
  const ui::WindowLayout& Layout() const override { return layout_; }
  ui::Control* Find(std::string_view name) override;
  void OnHover(std::function<void(const std::string&)> handler) override;

 private:
  QtControl* Build(const ui::ControlLayout& control);
  QWidget* Make(const ui::ControlLayout& control, QWidget* parent);
  int Room(const ui::ControlLayout& control, int gap) const;
  int ContainerWidth(const ui::ControlLayout& control) const;
  void OrderTabStops();

  const ui::WindowLayout layout_;
  std::map<std::string, std::unique_ptr<QtControl>, std::less<>> controls_;
  HoverTip* hover_ = nullptr;
};

// The Qt widget of a window the toolkit built; null for any other window.
QWidget* WidgetOf(ui::BuiltWindow& window);

}  // namespace fendrel::qt
