#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/controls/ControlName.h"
#include "ui/controls/Controls.h"
#include "ui/controls/Layout.h"

namespace fendrel {
class UserPrompt;
class FileDialog;
}  // namespace fendrel

namespace fendrel::ui {

// A window a toolkit built from its description: the window and its controls
// under their designed names. The Tab key visits the controls in the order
// described, a container's controls right after it; after a tab control come
// those of its page in front.
class BuiltWindow {
 public:
  virtual ~BuiltWindow() = default;
  virtual Window& Frame() = 0;
  virtual const WindowLayout& Layout() const = 0;
  // Null when the window has no control of that name.
  virtual Control* Find(std::string_view name) = 0;

  // The control of a declared name, through the interface the name gives; a
  // name the description lacks is a programming error and ends the program.
  template <typename W, typename T>
  T& Get(ControlName<W, T> name) {
    T* control = dynamic_cast<T*>(Find(name.text));
    if (control == nullptr) MissingControl(name.text);
    return *control;
  }

  // Reports the name of the control under the pointer whenever it changes:
  // disabled controls, frames and images included; the window's own name
  // over no control.
  virtual void OnHover(std::function<void(const std::string& control_name)> handler) = 0;

 private:
  [[noreturn]] static void MissingControl(std::string_view name);
};

// The controls of one built window as its logic reaches them: only by the
// names its own layout declares (Window is their tag), so a name of another
// window does not compile.
template <typename Window>
class ControlsOf {
 public:
  explicit ControlsOf(BuiltWindow& window) : window_(window) {}

  template <typename T>
  T& Get(ControlName<Window, T> name) const {
    return window_.Get(name);
  }

 private:
  BuiltWindow& window_;
};

// The toolkit under the windows: builds them, tells which one is active, and
// runs the event loop.
class Toolkit {
 public:
  virtual ~Toolkit() = default;

  virtual std::unique_ptr<BuiltWindow> Build(const WindowLayout& layout) = 0;
  // Destroys the window once the handler that lets it go has returned.
  virtual void Dispose(std::unique_ptr<BuiltWindow> window) = 0;

  // Called with the window that became the program's active one, or with
  // null when none of the built windows is active (another application).
  // Message boxes, file dialogs and drop-down lists are not reported.
  virtual void OnActiveWindowChanged(std::function<void(Window*)> handler) = 0;

  // Work areas of the screens, the primary one first.
  virtual std::vector<PixelRect> ScreenAreas() const = 0;

  virtual UserPrompt& Prompt() = 0;
  virtual FileDialog& Files() = 0;

  virtual int Run() = 0;  // the event loop, until Quit
  virtual void Quit() = 0;

  // Runs `task` soon on the toolkit's own thread, from the event loop or
  // from a message box's; callable from any thread. Tasks still waiting when
  // the toolkit goes are dropped.
  virtual void Post(std::function<void()> task) = 0;
};

}  // namespace fendrel::ui
