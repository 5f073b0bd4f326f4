#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "ui/controls/Controls.h"
#include "ui/controls/Layout.h"

namespace fendrel::qt {

class QtToolkit;

// The Window interface on a top-level widget, dressed as its description
// says (name, caption, style, font, background, client size). Sizes given to
// the window system are outer sizes: the client is smaller by a stand-in
// frame, since the real frame is the window manager's.
class QtTopLevelWindow : public QWidget, public ui::Window {
 public:
  static constexpr int kFrameWidth = 3 * 2;  // both sides
  static constexpr int kFrameHeight = 25;    // caption and both edges

  QtTopLevelWindow(QtToolkit& toolkit, const ui::WindowLayout& layout);
  ~QtTopLevelWindow() override;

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
  QtTopLevelWindow* Owner() const { return owner_; }

 protected:
  // The window is going: the toolkit forgets it, the windows it owns go with
  // it, and nothing its widgets do from here on reaches the window logic.
  // Done first by the most derived destructor, while its members are whole.
  void LetGo();

  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void ApplyOwner();
  void KeepFrameAsked();
  void RunCloseCommand();

  QPointer<QtToolkit> toolkit_;
  QPointer<QtTopLevelWindow> owner_;
  std::function<void()> on_close_;
  bool disposed_ = false;
  bool gone_ = false;
  std::optional<QPoint> frame_asked_;  // not yet confirmed by the window system
};

// The Qt widget of a window the toolkit built; null for any other window.
QWidget* WidgetOf(ui::Window& window);

}  // namespace fendrel::qt
