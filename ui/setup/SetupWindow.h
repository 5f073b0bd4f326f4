#pragma once

#include <QWidget>
#include <string>

namespace fendrel {

class WindowSet;

// Placeholder until the setup window lands: keeps the interface the other windows use.
class SetupWindow : public QWidget {
  Q_OBJECT
 public:
  explicit SetupWindow(WindowSet& windows);
  void Open();            // the setup action: shown, not modal
  void EnableAndFocus();  // the editor closing: enabled and activated
  int OntopState() const;
  std::string StartupText() const;

 private:
  WindowSet& windows_;
};

}  // namespace fendrel
