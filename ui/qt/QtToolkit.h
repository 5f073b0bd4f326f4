#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

#include "ui/controls/Toolkit.h"
#include "ui/qt/QtFileDialog.h"
#include "ui/qt/QtUserPrompt.h"

class QWindow;

namespace fendrel::qt {

class QtTopLevelWindow;

// Qt 6 Widgets under the windows.
class QtToolkit : public QObject, public ui::Toolkit {
 public:
  QtToolkit();
  ~QtToolkit() override;

  std::unique_ptr<ui::BuiltWindow> Build(const ui::WindowLayout& layout) override;
  void Dispose(std::unique_ptr<ui::BuiltWindow> window) override;
  void OnActiveWindowChanged(std::function<void(ui::Window*)> handler) override {
    on_active_ = std::move(handler);
  }
  std::vector<ui::PixelRect> ScreenAreas() const override;
  UserPrompt& Prompt() override { return prompt_; }
  FileDialog& Files() override { return files_; }
  int Run() override;
  void Quit() override;
  void Post(std::function<void()> task) override;

  // The run ends by itself after the first paint of the main strip, without
  // its close routine: for start-up measurements and robustness runs.
  void EndAfterFirstPaint() { end_after_first_paint_ = true; }

  // A built window going away; the windows it owns go with it.
  void Forget(QtTopLevelWindow* window);
  // The built windows `owner` owns.
  std::vector<QtTopLevelWindow*> OwnedBy(const QtTopLevelWindow* owner) const;

  // The window system's focus window is now `focus` (null: none of the
  // program's windows).
  void FocusWindowChanged(QWindow* focus);

 private:
  QtTopLevelWindow* EnabledOwnedBy(const QtTopLevelWindow* owner) const;

  QtUserPrompt prompt_;
  QtFileDialog files_;
  std::vector<QtTopLevelWindow*> windows_;
  std::function<void(ui::Window*)> on_active_;
  bool end_after_first_paint_ = false;
};

}  // namespace fendrel::qt
