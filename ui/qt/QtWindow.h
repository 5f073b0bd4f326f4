#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ui/controls/Toolkit.h"
#include "ui/qt/QtControl.h"

namespace fendrel::qt {

class HoverTip;
class QtToolkit;

// A top-level window built from its description, with its controls under
// their designed names (also their object names). Sizes given to the window
// system are outer sizes: the client is smaller by a stand-in frame, since
// the real frame is the window manager's.
class QtWindow : public QWidget, public ui::BuiltWindow, public ui::Window {
 public:
  static constexpr int kFrameWidth = 3 * 2;  // both sides
  static constexpr int kFrameHeight = 25;    // caption and both edges

  QtWindow(QtToolkit& toolkit, const ui::WindowLayout& layout);
  ~QtWindow() override;

  // ui::BuiltWindow
  ui::Window& Frame() override { return *this; }
  const ui::WindowLayout& Layout() const override { return layout_; }
  ui::Control* Find(std::string_view name) override;
  void OnHover(std::function<void(const std::string&)> handler) override;

  // ui::Window
  void Show() override;
  void Hide() override;
  bool IsVisible() const override;
  void SetEnabled(bool enabled) override;
  bool IsEnabled() const override;
  void Activate() override;
  bool IsActive() const override;
  void SetCaption(const std::string& caption) override;
  std::string Caption() const override;
  void SetOnTop(bool on_top) override;
  bool OnTop() const override;
  void MoveTo(ui::PixelPoint place) override;
  ui::PixelPoint Position() const override;
  void SetOuterSize(int width, int height) override;
  ui::PixelRect OuterRect() const override;
  void SetOwner(ui::Window* owner) override;
  bool IsGone() const override { return gone_; }
  void OnCloseCommand(std::function<void()> handler) override { on_close_ = std::move(handler); }

  // The toolkit has let go of the window; it is deleted once back in the loop.
  void MarkDisposed() { disposed_ = true; }
  // Its owner is gone, and so is it; the object stays until it is disposed of.
  void TakeDown();
  // The window it stays above; null for none.
  QtWindow* Owner() const { return owner_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  QtControl* Build(const ui::ControlLayout& control);
  QWidget* Make(const ui::ControlLayout& control, QWidget* parent);
  int Room(const ui::ControlLayout& control, int gap) const;
  int ContainerWidth(const ui::ControlLayout& control) const;
  void ApplyOwner();
  void OrderTabStops();
  void KeepFrameAsked();
  void RunCloseCommand();

  QPointer<QtToolkit> toolkit_;
  const ui::WindowLayout layout_;
  std::map<std::string, std::unique_ptr<QtControl>, std::less<>> controls_;
  HoverTip* hover_ = nullptr;
  QPointer<QtWindow> owner_;
  std::function<void()> on_close_;
  bool disposed_ = false;
  bool gone_ = false;
  std::optional<QPoint> frame_asked_;  // not yet confirmed by the window system
};

// The Qt widget of a window the toolkit built; null for any other window.
QWidget* WidgetOf(ui::Window& window);
QWidget* WidgetOf(ui::BuiltWindow& window);

}  // namespace fendrel::qt
